#include "qt/settings_store.h"

#include <QSettings>
#include <algorithm>

namespace vesk {

namespace {

QString Key(const std::string& section, const std::string& key) {
    return QString::fromStdString(SettingsStore::GroupName(section)) + '/' +
           QString::fromStdString(key);
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

std::string SettingsStore::GroupName(const std::string& section) {
    std::string group = section;
    std::replace(group.begin(), group.end(), '/', '_');
    std::replace(group.begin(), group.end(), '\\', '_');
    return group;
}

QSettings& SettingsStore::For(const std::string& app) {
    std::unique_ptr<QSettings>& file = files_[app];
    if (!file) {
        const QString name = QString::fromStdString(app);
        file = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, name, name);
    }
    return *file;
}

std::string SettingsStore::Read(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& fallback) {
    const QVariant value = For(app).value(Key(section, key));
    if (!value.isValid()) return fallback;
    return value.toString().toStdString();
}

void SettingsStore::Write(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& value) {
    For(app).setValue(Key(section, key), QString::fromStdString(value));
}

void SettingsStore::Sync() {
    for (auto& [app, file] : files_) file->sync();
}

}  // namespace vesk
