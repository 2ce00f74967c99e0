#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace vesk {

namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The entry of `directory` named `name`, exactly if it exists, else the first entry whose
// name matches ignoring case (in sorted order, so the choice does not depend on the file
// system's listing order). Empty when there is none.
fs::path FindEntry(const fs::path& directory, const std::string& name) {
    std::error_code ec;
    const fs::path exact = directory / name;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;

    std::vector<std::string> matches;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (EqualIgnoringCase(candidate, name)) matches.push_back(candidate);
    }
    if (matches.empty()) return {};
    return directory / *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string ExecutableDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::string dir = exe.parent_path().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string ResolvePathCaseInsensitive(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    if (fs::exists(path, ec)) return path;

    const fs::path input(path);
    fs::path current = input.is_absolute() ? input.root_path() : fs::path(".");
    bool relative = !input.is_absolute();
    for (const fs::path& part : input.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            current /= "..";
            continue;
        }
        const fs::path found = FindEntry(current, name);
        if (found.empty()) return {};
        current = found;
    }
    std::string result = current.string();
    // Keep a relative input relative: drop the "./" this walk started from.
    if (relative && result.rfind("./", 0) == 0) result.erase(0, 2);
    return fs::exists(current, ec) ? result : std::string{};
}

}  // namespace vesk
