#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vesk {

namespace {

constexpr mode_t kNewFileMode = 0600;       // the settings are the user's own
constexpr mode_t kNewDirectoryMode = 0777;  // narrowed by the umask, as any new folder

std::string Failure(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Where a path leads: itself, or the end of its chain of links.
struct Location {
    bool Exists = false;
    bool Regular = false;
    std::string Path;     // the file itself, links resolved
    mode_t Mode = 0;      // its permission bits
    std::string Problem;  // set when the path cannot be used at all
};

Location Locate(const std::string& path) {
    Location where;
    where.Path = path;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) where.Problem = Failure(path, errno);
        return where;
    }
    where.Exists = true;
    if (S_ISLNK(st.st_mode)) {
        char* resolved = realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            where.Problem = Failure(path + " is a link that leads nowhere usable", errno);
            return where;
        }
        where.Path = resolved;
        std::free(resolved);
        if (stat(where.Path.c_str(), &st) != 0) {
            where.Problem = Failure(where.Path, errno);
            return where;
        }
    }
    where.Regular = S_ISREG(st.st_mode);
    where.Mode = st.st_mode & 07777;
    if (!where.Regular) where.Problem = where.Path + " is not a regular file";
    return where;
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates the directory and any missing parents; "" when it exists as a directory afterwards.
std::string MakeDirectories(const std::string& directory) {
    for (size_t end = directory.find('/', 1);; end = directory.find('/', end + 1)) {
        const std::string part = directory.substr(0, end);
        if (mkdir(part.c_str(), kNewDirectoryMode) != 0 && errno != EEXIST) {
            return Failure(part, errno);
        }
        if (end == std::string::npos) break;
    }
    struct stat st {};
    if (stat(directory.c_str(), &st) != 0) return Failure(directory, errno);
    if (!S_ISDIR(st.st_mode)) return directory + " is not a folder";
    return {};
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Writes a new file beside `target` and renames it over `target`.
std::string WriteAndRename(const std::string& target, mode_t mode, const std::string& bytes) {
    const std::string directory = DirectoryOf(target);
    std::string temporary = directory + "/." + NameOf(target) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Failure("cannot create a file in " + directory, errno);

    std::string problem;
    if (!WriteAll(fd, bytes) || fsync(fd) != 0 || fchmod(fd, mode) != 0) {
        problem = Failure("cannot write " + temporary, errno);
    }
    if (close(fd) != 0 && problem.empty()) problem = Failure("cannot write " + temporary, errno);
    if (problem.empty() && rename(temporary.c_str(), target.c_str()) != 0) {
        problem = Failure("cannot replace " + target, errno);
    }
    if (!problem.empty()) {
        unlink(temporary.c_str());
        return problem;
    }
    // The rename itself reaches the disk with the directory.
    const int dir = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return {};
}

}  // namespace

SmallFile ReadSmallFile(const std::string& path, size_t maxBytes) {
    SmallFile file;
    const Location where = Locate(path);
    if (!where.Exists && where.Problem.empty()) return file;
    file.State = SmallFile::Status::Unusable;
    if (!where.Problem.empty()) {
        file.Problem = where.Problem;
        return file;
    }
    // Not blocking: should the file have been swapped for a pipe meanwhile, the read fails.
    const int fd = open(where.Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        file.Problem = Failure(where.Path, errno);
        return file;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        file.Problem = where.Path + " is not a regular file";
    } else if (static_cast<size_t>(st.st_size) > maxBytes) {
        file.Problem = where.Path + " is larger than a settings file can be";
    } else {
        std::string bytes(maxBytes + 1, '\0');
        size_t total = 0;
        for (;;) {
            const ssize_t n = read(fd, bytes.data() + total, bytes.size() - total);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                file.Problem = Failure(where.Path, errno);
                break;
            }
            if (n == 0) break;
            total += static_cast<size_t>(n);
            if (total > maxBytes) {
                file.Problem = where.Path + " is larger than a settings file can be";
                break;
            }
        }
        if (file.Problem.empty()) {
            bytes.resize(total);
            file.Bytes = std::move(bytes);
            file.State = SmallFile::Status::Read;
        }
    }
    close(fd);
    return file;
}

std::string ReplaceFile(const std::string& path, const std::string& bytes) {
    const Location where = Locate(path);
    if (!where.Problem.empty()) return where.Problem;
    if (!where.Exists) {
        const std::string problem = MakeDirectories(DirectoryOf(path));
        if (!problem.empty()) return problem;
    }
    return WriteAndRename(where.Path, where.Exists ? where.Mode : kNewFileMode, bytes);
}

}  // namespace vesk
