#pragma once
// The per-user settings store: one INI file per application in the user's config folder
// ($XDG_CONFIG_HOME, or ~/.config; platform/user_folders.h), "<app>/<app>.ini". Values are read
// once, held in memory and written back by Sync, which replaces the file whole or leaves it as it
// was. Each section is the name given, whatever bytes it holds: a login name with '/' or '\',
// or one that is not UTF-8, has a section of its own.
#include <map>
#include <string>

#include "platform/ini_text.h"

namespace vesk {

class SettingsStore {
  public:
    // Larger files are not settings files of ours: they are neither read nor replaced.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    std::string Read(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& fallback);
    void Write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& value);
    // Writes every file with changes. Returns "" when all were saved; otherwise what went wrong.
    // A file that could not be saved keeps its last good content, and its changes stay pending.
    std::string Sync();

    // The section older builds wrote for a section name: they wrote '/' and '\' as '_', so
    // that two accounts could share one. A section the file does not hold yet is read from
    // there.
    static std::string LegacySectionName(const std::string& section);
    // The settings file's path, as bytes; empty when the user has no home folder.
    static std::string FilePath(const std::string& app);

  private:
    struct File {
        std::string Path;
        IniText Text;
        bool Changed = false;
        std::string NotReplaceable;  // why the file found at start must not be replaced
    };
    File& For(const std::string& app);
    std::map<std::string, File> files_;
};

}  // namespace vesk
