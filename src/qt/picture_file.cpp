#include "qt/picture_file.h"

#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <cstring>

#include "platform/picture_checks.h"
#include "platform/raw_bmp.h"
#include "platform/safe_file.h"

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

constexpr int64_t kBytesPerPixel = 4;
constexpr int64_t kBytesPerMegabyte = 1 << 20;
// Qt refuses to allocate more than this for one image, whatever a file's header claims.
constexpr int kAllocationLimitMb =
    static_cast<int>(MaxPicturePixels * kBytesPerPixel / kBytesPerMegabyte) + 1;

// True for an uncompressed BMP whose rows do not all fit in the file. Qt decodes such a file
// without a word and leaves the missing rows undefined, so it counts as one that cannot be
// decoded. (A truncated JPEG decodes what there is of it and is kept, as any viewer shows it.)
bool RowsMissing(QFile& file) {
    const QByteArray head = file.peek(kBmpCheckedHeaderBytes);
    return IsTruncatedBmp(reinterpret_cast<const uint8_t*>(head.constData()),
                          static_cast<size_t>(head.size()), static_cast<uint64_t>(file.size()));
}

// A descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

DecodedPicture DecodePictureFile(const std::string& path) {
    DecodedPicture picture;
    // Opened by its bytes, as they are (a folder name need not be valid UTF-8), and decoded
    // straight from the open file. The file object is done with the descriptor before it closes.
    const Descriptor fd(OpenRegularFile(path));
    if (fd.Get() < 0) return picture;
    // The form the game's finer pictures are written in needs no decoder: its pixels are read
    // straight into place. Any other file is decoded by Qt.
    switch (ReadRawBmp(fd.Get(), picture)) {
        case RawBmpRead::Read:
            return picture;
        case RawBmpRead::ReadFailed:
            return DecodedPicture{};
        case RawBmpRead::OtherForm:
            break;
    }
    QFile file;
    if (!file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) ||
        RowsMissing(file)) {
        return picture;
    }
    // Set once, before the first picture: start-up decodes on two threads.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(kAllocationLimitMb);
        return true;
    }();
    (void)limited;
    // The format comes from the content, not the name or its case. The size comes from the
    // header alone: a picture beyond the limits is refused before anything is decoded.
    const QByteArray format = FormatFromContent(file);
    QImageReader reader(&file, format);
    const QSize size = reader.size();
    // Qt's BMP reader gives the height of a file stored top-down as it is stored: negative.
    if (!FitsDecodeLimits(size.width(), std::abs(int64_t{size.height()}))) return picture;
    QImage image;
    if (!reader.read(&image) || image.isNull()) return picture;
    if (!FitsDecodeLimits(image.width(), image.height())) return picture;
    image = image.convertToFormat(QImage::Format_RGB32);  // no copy when it already is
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
    // The JPEG decoder fills in, with grey, what a file cut short lacks.
    picture.Whole = format != "jpeg" || JpegReachesItsEnd(fd.Get());
    return picture;
}

}  // namespace vesk
