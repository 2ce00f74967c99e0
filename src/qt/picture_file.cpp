#include "qt/picture_file.h"

#include <QFile>
#include <QImage>
#include <cstring>

namespace vesk {

DecodedPicture DecodePictureFile(const std::string& path) {
    DecodedPicture picture;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return picture;
    QImage image;
    // From the bytes, so the format comes from the content and not the name's case.
    if (!image.loadFromData(file.readAll()) || image.isNull()) return picture;
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return picture;

    picture.Width = image.width();
    picture.Height = image.height();
    picture.Pixels.resize(static_cast<size_t>(picture.Width) * picture.Height);
    const size_t rowBytes = static_cast<size_t>(picture.Width) * sizeof(uint32_t);
    for (int y = 0; y < picture.Height; ++y) {
        std::memcpy(&picture.Pixels[static_cast<size_t>(y) * picture.Width], image.constScanLine(y),
                    rowBytes);
    }
    // Format_RGB32 leaves the top byte as 0xFF already; keep it so whatever the source held.
    for (uint32_t& pixel : picture.Pixels) pixel |= 0xFF000000u;
    picture.HasImage = true;
    return picture;
}

}  // namespace vesk
