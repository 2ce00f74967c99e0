#include "qt/data_files.h"

#include <QFile>
#include <QString>
#include <algorithm>

#include "platform/paths.h"
#include "qt/picture_file.h"

namespace vesk {

DecodedPicture DecodeDataPicture(const std::string& path) {
    const std::string found = ResolvePathCaseInsensitive(path);
    return found.empty() ? DecodedPicture{} : DecodePictureFile(found);
}

std::optional<std::vector<uint8_t>> ReadDataFile(const std::string& path) {
    const std::string found = ResolvePathCaseInsensitive(path);
    if (found.empty()) return std::nullopt;
    QFile file(QString::fromStdString(found));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Straight into the clip's own buffer: a sound file is read once and held for the whole run.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<qint64>(file.size(), 0)));
    const qint64 read = file.read(reinterpret_cast<char*>(bytes.data()), file.size());
    if (read < 0) return std::nullopt;
    bytes.resize(static_cast<size_t>(read));
    return bytes;
}

}  // namespace vesk
