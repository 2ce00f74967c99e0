#pragma once
// Reading and replacing a small file (the settings file) so that a failure never leaves it
// half-written, and a link never makes the program read or replace anything but a regular file.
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

// Replaces the file at `path` with `bytes`: it is written to a temporary file in the same
// directory, flushed to disk and renamed over the old one, so the path holds either the whole
// old file or the whole new one. A link to a regular file is written through and the link is
// kept; a path that is, or leads to, anything else is never replaced. Missing directories are
// created. Returns "" on success, otherwise what went wrong.
std::string ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace vesk
