#include "qt/picture_file.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>

namespace vesk {

namespace {

// The format named by a file's first bytes, for the two formats the game's pictures come in.
// Naming it spares the reader from loading every image plugin to ask which one knows the file;
// anything else is left to the reader's own look at the content.
QByteArray FormatFromContent(QFile& file) {
    const QByteArray head = file.peek(3);
    if (head.startsWith("BM")) return "bmp";
    if (head.startsWith("\xFF\xD8\xFF")) return "jpeg";
    return {};
}

}  // namespace

DecodedPicture DecodePictureFile(const std::string& path) {
    DecodedPicture picture;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return picture;
    // From the content, so the format does not depend on the name or its case.
    QImageReader reader(&file, FormatFromContent(file));
    QImage image;
    if (!reader.read(&image) || image.isNull()) return picture;
    if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
    if (image.isNull()) return picture;

    picture.Width = image.width();
    picture.Height = image.height();
    picture.Pixels.resize(static_cast<size_t>(picture.Width) * picture.Height);
    for (int y = 0; y < picture.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        uint32_t* out = &picture.Pixels[static_cast<size_t>(y) * picture.Width];
        // Format_RGB32 leaves the top byte as 0xFF already; keep it so whatever the source held.
        for (int x = 0; x < picture.Width; ++x) out[x] = row[x] | 0xFF000000u;
    }
    picture.HasImage = true;
    return picture;
}

}  // namespace vesk
