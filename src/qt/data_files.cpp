#include "qt/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"
#include "platform/safe_file.h"
#include "qt/picture_file.h"

namespace vesk {

DecodedPicture DecodeDataPicture(const std::string& path) {
    const std::string found = ResolvePathCaseInsensitive(path);
    return found.empty() ? DecodedPicture{} : DecodePictureFile(found);
}

std::optional<std::vector<uint8_t>> ReadDataFile(const std::string& path) {
    const std::string found = ResolvePathCaseInsensitive(path);
    if (found.empty()) return std::nullopt;
    // The path's bytes as they are: a folder name that is not valid UTF-8 is still found.
    const int fd = OpenRegularFile(found);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::vector<uint8_t>> bytes;
    if (fstat(fd, &st) == 0) {
        // Straight into the clip's own buffer: a sound file is read once and held for the
        // whole run.
        bytes.emplace(static_cast<size_t>(st.st_size));
        size_t total = 0;
        while (total < bytes->size()) {
            const ssize_t n = read(fd, bytes->data() + total, bytes->size() - total);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                bytes.reset();
                break;
            }
            if (n == 0) break;  // the file shrank meanwhile
            total += static_cast<size_t>(n);
        }
        if (bytes) bytes->resize(total);
    }
    close(fd);
    return bytes;
}

}  // namespace vesk
