#pragma once
// Reading and replacing a small file (the settings file) so that a failure never leaves it
// half-written, and a link never makes the program read or replace anything but a regular file;
// opening a data file by the bytes of its path. Paths are bytes, whatever their encoding.
#include <cstddef>
#include <string>

namespace vesk {

struct SmallFile {
    enum class Status {
        Missing,   // nothing at the path
        Read,      // a regular file (perhaps behind links), read whole into Bytes
        Unusable,  // something else, or a file too large or unreadable: Problem says what
    };
    Status State = Status::Missing;
    std::string Bytes;
    std::string Problem;
};

// Reads the regular file at `path`, following links, if it holds at most `maxBytes`. Never
// opens anything that is not a regular file (a device or a pipe could block or never end).
SmallFile ReadSmallFile(const std::string& path, size_t maxBytes);

// Opens the regular file at `path` (links followed) for reading; -1 when there is none, or what
// is there is anything else (a pipe or a device could block or never end). The path is bytes,
// whatever their encoding. The caller closes the descriptor.
int OpenRegularFile(const std::string& path);

// Reads from `fd` into `buffer` until `size` bytes are in or the file ends. Returns the count
// read, or -1 on an error (errno says which).
long ReadUpTo(int fd, void* buffer, size_t size);

// Replaces the file at `path` with `bytes`: it is written to a temporary file in the same
// directory, flushed to disk and renamed over the old one, so the path holds either the whole
// old file or the whole new one. A link to a regular file is written through and the link is
// kept; a path that is, or leads to, anything else is never replaced. Missing directories are
// created. Returns "" on success, otherwise what went wrong.
//
// The temporary file is ".<name>.XXXXXX" (six letters and digits), locked (flock) from its
// creation until it has been renamed. A save that was killed half-way leaves its temporary
// file; each save first removes those: regular files of this user, of exactly this naming,
// whose lock it can take. A save running meanwhile in another process holds its lock, so its
// file is left alone.
std::string ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace vesk
