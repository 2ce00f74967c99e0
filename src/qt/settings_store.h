#pragma once
// The per-user settings store: one INI file per application under the user's config directory.
#include <map>
#include <memory>
#include <string>

class QSettings;

namespace vesk {

class SettingsStore {
  public:
    SettingsStore();
    ~SettingsStore();

    std::string Read(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& fallback);
    void Write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& value);
    // Writes every pending change to disk.
    void Sync();

    // A section name as a settings group: separators would nest groups, so they become '_'.
    static std::string GroupName(const std::string& section);

  private:
    QSettings& For(const std::string& app);
    std::map<std::string, std::unique_ptr<QSettings>> files_;
};

}  // namespace vesk
