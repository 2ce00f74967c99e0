/*
 * Works out the user's folders afresh from the environment on each call, keeping nothing between
 * calls. The settings and data lookups fall back on the home folder, which in turn falls back on
 * the account entry. An empty result means that no absolute path was found.
 */
#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vesk {

namespace {

constexpr size_t kAccountBufferBytes = 16384;  // when the system names no size
constexpr const char* kDefaultDataDirs = "/usr/local/share/:/usr/share/";

// An empty string counts as not absolute, since its first byte is the terminator.
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// The root folder keeps its slash: "/home/a//" becomes "/home/a", but "//" becomes "/".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string AccountHomeFolder() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : kAccountBufferBytes);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r rather than getpwuid: start-up reads files on other threads meanwhile.
    while (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        // ERANGE means only that the entry did not fit; any other failure ends the loop with found
        // still null.
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || !IsAbsolute(found->pw_dir)) return {};
    // pw_dir points into buffer, so it has to be copied into the returned string before buffer
    // goes.
    return found->pw_dir;
}

}  // namespace

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return WithoutTrailingSlashes(IsAbsolute(home) ? std::string(home) : AccountHomeFolder());
}

std::string UserConfigFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(configHome)) return WithoutTrailingSlashes(configHome);
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    // With "/" as home, joining directly would give "//.config".
    return (home == "/" ? std::string() : home) + "/.config";
}

std::vector<std::string> DataFolders() {
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (IsAbsolute(dataHome)) {
        folders.push_back(WithoutTrailingSlashes(dataHome));
    } else if (const std::string home = HomeFolder(); !home.empty()) {
        folders.push_back((home == "/" ? std::string() : home) + "/.local/share");
    }
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const std::string list = dataDirs != nullptr && *dataDirs != '\0' ? dataDirs : kDefaultDataDirs;
    // A final piece without a colon runs to the end of the list, and start then passes it and ends
    // the loop. "/a::/b" gives "/a", an empty piece that is dropped, and "/b".
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(':', start), list.size());
        const std::string folder = list.substr(start, end - start);
        if (IsAbsolute(folder.c_str())) folders.push_back(WithoutTrailingSlashes(folder));
        start = end + 1;
    }
    return folders;
}

}  // namespace vesk
