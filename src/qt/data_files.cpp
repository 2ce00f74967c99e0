#include "qt/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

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
        const long count = ReadUpTo(fd, bytes->data(), bytes->size());
        if (count < 0) {
            bytes.reset();
        } else {
            bytes->resize(static_cast<size_t>(count));  // the file may have shrunk meanwhile
        }
    }
    close(fd);
    return bytes;
}

}  // namespace vesk
