#include "platform/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vesk {

namespace {

constexpr mode_t kNewFileMode = 0600;       // the settings are the user's own
constexpr mode_t kNewDirectoryMode = 0777;  // narrowed by the umask, as any new folder
// mkostemp puts six letters or digits in place of the X's.
constexpr const char* kTemporarySuffix = "XXXXXX";
constexpr size_t kTemporaryRandomLength = 6;
// A temporary file removed by another save's clean-up between its creation and its lock is
// made anew; this many times at most.
constexpr int kTemporaryAttempts = 3;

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

}  // namespace

long ReadUpTo(int fd, void* buffer, size_t size) {
    char* const start = static_cast<char*>(buffer);
    size_t total = 0;
    while (total < size) {
        const ssize_t n = read(fd, start + total, size - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        total += static_cast<size_t>(n);
    }
    return static_cast<long>(total);
}

namespace {

// The start of the temporary files' names for a file named `name`.
std::string TemporaryPrefix(const std::string& name) {
    return "." + name + ".";
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether `entry` is named as the temporary files of a file named `name` are.
bool IsTemporaryNameFor(const std::string& entry, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    if (entry.size() != prefix.size() + kTemporaryRandomLength || entry.rfind(prefix, 0) != 0) {
        return false;
    }
    for (size_t i = prefix.size(); i < entry.size(); ++i) {
        if (!IsLetterOrDigit(entry[i])) return false;
    }
    return true;
}

// Removes the temporary files of saves of `name` that were killed half-way; see ReplaceFile.
void RemoveStaleTemporaries(const std::string& directory, const std::string& name) {
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) return;
    const int dir = dirfd(listing);
    std::vector<std::string> candidates;
    while (const dirent* entry = readdir(listing)) {
        if (IsTemporaryNameFor(entry->d_name, name)) candidates.emplace_back(entry->d_name);
    }
    for (const std::string& candidate : candidates) {
        // Never through a link, never blocking on what is not a regular file.
        const int fd = openat(dir, candidate.c_str(),
                              O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) continue;
        struct stat opened {};
        struct stat named {};
        // The lock is free only when no save holds it; the name must still be this very file.
        if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(dir, candidate.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            unlinkat(dir, candidate.c_str(), 0);
        }
        close(fd);
    }
    closedir(listing);
}

// Makes a new temporary file for `target` and locks it; -1 (with errno) when none can be made.
int MakeLockedTemporary(const std::string& directory, const std::string& name,
                        std::string& temporary) {
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary = directory + "/" + TemporaryPrefix(name) + kTemporarySuffix;
        const int fd = mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        // Held until the file is closed, after its rename. Where the file system has no locks,
        // the file goes unlocked, and no clean-up can take a lock to remove it either.
        flock(fd, LOCK_EX);
        // Another save's clean-up may have removed it in the moment before the lock.
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        close(fd);
    }
    errno = EAGAIN;
    return -1;
}

// Writes a new file beside `target` and renames it over `target`.
std::string WriteAndRename(const std::string& target, mode_t mode, const std::string& bytes) {
    const std::string directory = DirectoryOf(target);
    RemoveStaleTemporaries(directory, NameOf(target));
    std::string temporary;
    const int fd = MakeLockedTemporary(directory, NameOf(target), temporary);
    if (fd < 0) return Failure("cannot create a file in " + directory, errno);

    std::string problem;
    if (!WriteAll(fd, bytes) || fsync(fd) != 0 || fchmod(fd, mode) != 0) {
        problem = Failure("cannot write " + temporary, errno);
    }
    // Renamed while still locked, so that no clean-up can take it away first.
    if (problem.empty() && rename(temporary.c_str(), target.c_str()) != 0) {
        problem = Failure("cannot replace " + target, errno);
    }
    if (!problem.empty()) unlink(temporary.c_str());
    // Its content reached the disk with the fsync above; closing releases the lock.
    close(fd);
    if (!problem.empty()) return problem;
    // The rename itself reaches the disk with the directory.
    const int dir = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return {};
}

}  // namespace

int OpenRegularFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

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
        // Room for the size the file has now and one byte more, grown while the file is still
        // longer, up to one byte more than allowed: a file that grew meanwhile past the limit
        // shows as too large. A small file costs no more than its size.
        size_t capacity = std::min(static_cast<size_t>(st.st_size), maxBytes) + 1;
        std::string bytes;
        size_t total = 0;
        for (;;) {
            bytes.resize(capacity);
            const long got = ReadUpTo(fd, bytes.data() + total, capacity - total);
            if (got < 0) {
                file.Problem = Failure(where.Path, errno);
                break;
            }
            total += static_cast<size_t>(got);
            if (total < capacity || capacity > maxBytes) break;
            capacity = std::min(capacity * 2, maxBytes + 1);
        }
        if (file.Problem.empty() && total > maxBytes) {
            file.Problem = where.Path + " is larger than a settings file can be";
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
