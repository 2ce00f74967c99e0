/*
 * Keeps each application's settings in memory as parsed INI text and touches the disk at two
 * points only. Reads and writes both go through For, which loads the file when an application is
 * first named. Write alters that copy and marks it changed; Sync then saves the marked ones, so
 * changes made after the last Sync exist only in memory.
 */
#include "qt/settings_store.h"

#include <algorithm>

#include "platform/safe_file.h"
#include "platform/user_folders.h"

namespace vesk {

// "a/b\c" becomes "a_b_c"; a name with neither slash comes back unchanged, which lets Read skip a
// second lookup.
std::string SettingsStore::LegacySectionName(const std::string& section) {
    std::string legacy = section;
    std::replace(legacy.begin(), legacy.end(), '/', '_');
    std::replace(legacy.begin(), legacy.end(), '\\', '_');
    return legacy;
}

std::string SettingsStore::FilePath(const std::string& app) {
    // The folder as the bytes the system gives, never through a text type that would replace
    // what is not valid UTF-8.
    const std::string folder = UserConfigFolder();
    if (folder.empty()) return {};
    return folder + "/" + app + "/" + app + ".ini";
}

SettingsStore::File& SettingsStore::For(const std::string& app) {
    // Only the first call for an application loads its file, so later edits from outside go
    // unseen. Map entries never move, so the returned reference survives further insertions.
    auto [it, added] = files_.try_emplace(app);
    File& file = it->second;
    if (added) {
        file.Path = FilePath(app);
        if (file.Path.empty()) {
            file.NotReplaceable =
                "there is no folder for the settings: neither HOME nor the user's account names "
                "a home folder";
            return file;
        }
        // Whatever cannot be read starts from the defaults: a missing key reads as its default.
        const SmallFile found = ReadSmallFile(file.Path, kMaxFileBytes);
        if (found.State == SmallFile::Status::Read) file.Text = IniText::Parse(found.Bytes);
        // What could not be read is not ours to overwrite.
        if (found.State == SmallFile::Status::Unusable) file.NotReplaceable = found.Problem;
    }
    return file;
}

std::string SettingsStore::Read(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& fallback) {
    const IniText& text = For(app).Text;
    const std::string* value = text.Find(section, key);
    // The legacy section counts only while the exact one is absent: once "a/b" exists, a key
    // missing there yields the fallback even if "a_b" holds it.
    if (value == nullptr && !text.HasSection(section)) {
        const std::string legacy = LegacySectionName(section);
        if (legacy != section) value = text.Find(legacy, key);
    }
    return value ? *value : fallback;
}

void SettingsStore::Write(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& value) {
    File& file = For(app);
    file.Text.Set(section, key, value);
    file.Changed = true;
}

std::string SettingsStore::Sync() {
    std::string problems;
    for (auto& [app, file] : files_) {
        if (!file.Changed) continue;
        // A file barred from replacement reports its reason in place of a write. It stays marked,
        // so every later Sync reports it again, and the loop still goes on to the other files.
        const std::string problem = file.NotReplaceable.empty()
                                        ? ReplaceFile(file.Path, file.Text.Format())
                                        : file.NotReplaceable;
        if (problem.empty()) {
            file.Changed = false;
        } else {
            problems += (problems.empty() ? "" : "\n") + problem;
        }
    }
    return problems;
}

}  // namespace vesk
