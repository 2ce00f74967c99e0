#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

// Plain POSIX calls rather than std::filesystem: these run for every data file at start-up, and
// the library's file-system code would be paged in for them alone.
namespace vesk {

namespace {

constexpr char kSeparator = '/';

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Whether something exists at `path`, links followed.
bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// Whether `path` names an entry itself, a link that leads nowhere included.
bool EntryExists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

std::string Join(const std::string& directory, const std::string& name) {
    return directory.back() == kSeparator ? directory + name : directory + kSeparator + name;
}

// The entry of `directory` named `name`, exactly if it exists, else the first entry whose
// name matches ignoring case (in sorted order, so the choice does not depend on the file
// system's listing order). Empty when there is none.
std::string FindEntry(const std::string& directory, const std::string& name) {
    const std::string exact = Join(directory, name);
    if (EntryExists(exact)) return exact;

    std::vector<std::string> matches;
    if (DIR* listing = opendir(directory.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            if (EqualIgnoringCase(entry->d_name, name)) matches.emplace_back(entry->d_name);
        }
        closedir(listing);
    }
    if (matches.empty()) return {};
    return Join(directory, *std::min_element(matches.begin(), matches.end()));
}

// The components of `path` between separators, without empty ones and ".".
std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(kSeparator, start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::string ExecutableDirectory() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<size_t>(length) < buffer.size()) {
            std::string exe(buffer.data(), static_cast<size_t>(length));
            const size_t slash = exe.find_last_of(kSeparator);
            if (slash == std::string::npos) return {};
            std::string dir = exe.substr(0, slash);
            while (dir.size() > 1 && dir.back() == kSeparator) dir.pop_back();
            return dir.empty() ? std::string(1, kSeparator) : dir;
        }
        buffer.resize(buffer.size() * 2);  // the path may have been cut short: read it again
    }
}

std::string ResolvePathCaseInsensitive(const std::string& path) {
    if (path.empty()) return {};
    if (Exists(path)) return path;

    const bool absolute = path.front() == kSeparator;
    std::string current = absolute ? std::string(1, kSeparator) : std::string(".");
    for (const std::string& name : Components(path)) {
        if (name == "..") {
            current = Join(current, name);
            continue;
        }
        current = FindEntry(current, name);
        if (current.empty()) return {};
    }
    // Keep a relative input relative: drop the "./" this walk started from.
    if (!absolute && current.rfind("./", 0) == 0) current.erase(0, 2);
    return Exists(current) ? current : std::string{};
}

}  // namespace vesk
