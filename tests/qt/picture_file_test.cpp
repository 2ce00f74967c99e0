// BMP files read straight into pixels decode to exactly what Qt makes of them; every other BMP
// is still Qt's to decode, and a truncated one is still refused.
#include "qt/picture_file.h"

#include <unistd.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/raw_bmp.h"
#include "platform/safe_file.h"
#include "support/bmp_bytes.h"

using namespace vesk;
using vesk::testing::BmpBytes;
using vesk::testing::BmpLayout;

// Registration lets the type travel through a QVariant, which addColumn and QFETCH rely on.
Q_DECLARE_METATYPE(BmpLayout)

namespace {

// What a row expects. Raw: ReadRawBmp itself reports Read. Qt: it does not, and the decoded
// picture must still match Qt's own result. Refused: DecodePictureFile yields no image.
enum class Way { Raw, Qt, Refused };

}  // namespace

Q_DECLARE_METATYPE(Way)

class PictureFileTest : public QObject {
    Q_OBJECT

  private:
    // Shared by both tests, which reuse fixed file names in it, so each write truncates what the
    // previous row left.
    QTemporaryDir dir;

  private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Each row names only the fields that differ from BmpLayout's defaults. A negative height
    // means the rows are stored top-down.
    void bmpFilesDecodeAsQtDecodesThem_data() {
        QTest::addColumn<BmpLayout>("layout");
        QTest::addColumn<Way>("way");
        // clang-format off
        QTest::newRow("32 top-down") << BmpLayout{} << Way::Raw;
        QTest::newRow("32 top-down, odd width") << BmpLayout{.Width = 5, .Height = -3} << Way::Raw;
        QTest::newRow("32 top-down, one pixel") << BmpLayout{.Width = 1, .Height = -1} << Way::Raw;
        QTest::newRow("32 top-down, top byte 0xFF") << BmpLayout{.Unused = 0xFF} << Way::Raw;
        QTest::newRow("32 top-down, top byte 0") << BmpLayout{.Unused = 0} << Way::Raw;
        QTest::newRow("32 top-down, 124-byte info header") << BmpLayout{.InfoSize = 124} << Way::Raw;
        // These masks put red in the lowest byte, where a BI_RGB pixel has blue. A reader that
        // applied them would swap the two colours and differ from Qt.
        QTest::newRow("32 top-down, masks in a BI_RGB header") << BmpLayout{.InfoSize = 108,
            .RedMask = 0xFFu, .GreenMask = 0xFF00u, .BlueMask = 0xFF0000u} << Way::Raw;
        QTest::newRow("32 top-down, alpha mask in a BI_RGB header") << BmpLayout{.InfoSize = 124,
            .AlphaMask = 0xFF000000u} << Way::Raw;
        QTest::newRow("32 top-down, gap before the pixels") << BmpLayout{.PixelOffset = 90} << Way::Raw;
        QTest::newRow("32 top-down, file size field lies") << BmpLayout{.FileSizeField = 9} << Way::Raw;
        QTest::newRow("32 top-down, image size field lies") << BmpLayout{.ImageSizeField = 7} << Way::Raw;
        QTest::newRow("32 bottom-up") << BmpLayout{.Width = 5, .Height = 3} << Way::Qt;
        QTest::newRow("24 top-down, odd width") << BmpLayout{.Width = 5, .Height = -3, .Bits = 24} << Way::Qt;
        QTest::newRow("24 bottom-up, odd width") << BmpLayout{.Width = 5, .Height = 3, .Bits = 24} << Way::Qt;
        QTest::newRow("32 top-down, bit fields") << BmpLayout{.Compression = 3, .RedMask = 0xFFu,
            .GreenMask = 0xFF00u, .BlueMask = 0xFF0000u} << Way::Qt;
        // The headers end at 14 + 124 = 138, so a pixel offset of 54 points inside the info
        // header.
        QTest::newRow("32 top-down, info header size lies") << BmpLayout{.InfoSize = 124,
            .PixelOffset = 54} << Way::Qt;
        QTest::newRow("32 top-down, 64-byte info header") << BmpLayout{.InfoSize = 64} << Way::Raw;
        // Mostly sizes just beside ones the raw reader takes. Way::Qt promises no picture here: if
        // Qt refuses the size, DecodePictureFile must have no image either.
        for (const uint32_t size : {41u, 63u, 65u, 107u, 109u, 125u, 200u}) {
            QTest::addRow("32 top-down, %u-byte info header", size) << BmpLayout{.InfoSize = size} << Way::Qt;
        }
        // Row bytes times rows beyond 64 bits: refused, with no arithmetic overflowing first.
        QTest::newRow("rows claimed near 2^31") << BmpLayout{.Width = 0x7FFFFFFF,
            .Height = 0x7FFFFFFF, .HeadersOnly = true} << Way::Refused;
        // Needs 5 * 4 * 3 = 60 pixel bytes, so one byte too few is already enough to refuse it.
        QTest::newRow("32 top-down, truncated") << BmpLayout{.Width = 5, .Height = -3, .CutBytes = 1} << Way::Refused;
        QTest::newRow("32 top-down, rows missing") << BmpLayout{.Height = -9, .CutBytes = 12} << Way::Refused;
        // A row is 5 * 3 = 15 bytes padded to 16. Cutting one byte would lose only padding;
        // cutting two reaches the last pixel.
        QTest::newRow("24 bottom-up, truncated") << BmpLayout{.Width = 5, .Height = 3, .Bits = 24,
            .CutBytes = 2} << Way::Refused;
        // clang-format on
    }

    // Checks each file twice: first which reader takes it, through ReadRawBmp alone, then the
    // pixels DecodePictureFile returns, against Qt decoding the same bytes from memory.
    void bmpFilesDecodeAsQtDecodesThem() {
        QFETCH(BmpLayout, layout);
        QFETCH(Way, way);
        const std::vector<uint8_t> bytes = BmpBytes(layout);
        const QString path = dir.filePath("picture.bmp");
        {
            // The inner scope destroys the QFile, which flushes and closes it before the file is
            // read back by path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     qint64(bytes.size()));
        }

        // The way the file takes.
        const int fd = OpenRegularFile(path.toStdString());
        QVERIFY(fd >= 0);
        DecodedPicture direct;
        const RawBmpRead read = ReadRawBmp(fd, direct);
        // Closed before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leak the descriptor.
        close(fd);
        // Only Read counts as the raw way; Qt and Refused rows alike just need some other result.
        QCOMPARE(read == RawBmpRead::Read, way == Way::Raw);

        const DecodedPicture picture = DecodePictureFile(path.toStdString());
        if (way == Way::Refused) {
            QVERIFY(!picture.HasImage);
            return;
        }
        QImage qt = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
        QCOMPARE(picture.HasImage, !qt.isNull());
        // Both sides agree there is no image, so no pixels are left to compare.
        if (qt.isNull()) return;
        qt = qt.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.Width, qt.width());
        QCOMPARE(picture.Height, qt.height());
        for (int y = 0; y < qt.height(); ++y) {
            for (int x = 0; x < qt.width(); ++x) {
                // The top byte must come out as 0xFF whatever the file stores there, including the
                // row with Unused = 0.
                const uint32_t expected = qt.pixel(x, y) | 0xFF000000u;
                // Pixels are packed row by row without padding: at width 5, (2, 1) is index 7.
                if (picture.Pixels[static_cast<size_t>(y) * picture.Width + x] != expected) {
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): %3, Qt %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(picture.Pixels[y * picture.Width + x], 8, 16)
                                         .arg(expected, 8, 16)));
                }
            }
        }
    }

    void infoHeadersWithColourMasksAreReadAsTheirPixelsSay() {
        // BMP's 52- and 56-byte info headers (with colour masks, unused without bit fields):
        // Qt 6.4 refuses them, the raw reader reads the pixels they describe, as those of the
        // same file with the 40-byte header.
        const auto decode = [&](uint32_t infoSize) {
            const std::vector<uint8_t> bytes = BmpBytes({.InfoSize = infoSize});
            const QString path = dir.filePath("masks.bmp");
            QFile file(path);
            // QVERIFY cannot be used here, as it returns no value from a lambda that must return a
            // picture.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return DecodedPicture{};
            file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The QFile is still in scope during the decode, so without this close buffered bytes
            // might not be on disk yet.
            file.close();
            return DecodePictureFile(path.toStdString());
        };
        const DecodedPicture plain = decode(40);
        QVERIFY(plain.HasImage);
        for (const uint32_t size : {52u, 56u}) {
            const DecodedPicture masked = decode(size);
            QVERIFY(masked.HasImage);
            QCOMPARE(masked.Width, plain.Width);
            QCOMPARE(masked.Height, plain.Height);
            QVERIFY(masked.Pixels == plain.Pixels);
        }
    }
};

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
