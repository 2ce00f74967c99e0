#include "qt/picture_file.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>

namespace vesk {

namespace {

constexpr int64_t kBytesPerPixel = 4;
constexpr int64_t kBytesPerMegabyte = 1 << 20;
// Qt refuses to allocate more than this for one image, whatever a file's header claims.
constexpr int kAllocationLimitMb =
    static_cast<int>(MaxPicturePixels * kBytesPerPixel / kBytesPerMegabyte) + 1;

}  // namespace

DecodedPicture DecodePictureFile(const std::string& path) {
    DecodedPicture picture;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return picture;
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    // The format comes from the content, not the name's case. The size comes from the header
    // alone: a picture beyond the limits is refused before anything is decoded.
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (!size.isValid() || !FitsDecodeLimits(size.width(), size.height())) return picture;
    QImage image;
    if (!reader.read(&image) || image.isNull()) return picture;
    if (!FitsDecodeLimits(image.width(), image.height())) return picture;
    image = image.convertToFormat(QImage::Format_RGB32);  // no copy when it already is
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
