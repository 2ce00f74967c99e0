// Tests for the generator's building blocks: the sprite checker, the WAV
// encoder and the tileable noise.

#include <QtTest>
#include <cmath>

#include "raster.h"
#include "rng.h"
#include "wav_writer.h"

using namespace datagen;

// Qt Test runs the private slots and feeds spriteCheck the rows built by spriteCheck_data, matched
// by name. Q_OBJECT in a .cpp file needs the moc output included at the end to link.
class DatagenTests : public QObject {
    Q_OBJECT
  private slots:
    void spriteCheck_data();
    void spriteCheck();
    void spriteFromArtKeepsImageInsideMask();
    void wavHeader();
    void noiseWrapsAtItsPeriod();
};

// A 2 x 1 pair: image in the left pixel column pair, mask beside it.
void DatagenTests::spriteCheck_data() {
    // The column names and types must match the QFETCH calls in spriteCheck, and the rows stream
    // their values in this order: image, mask, verdict.
    QTest::addColumn<QRgb>("imagePixel");
    QTest::addColumn<QRgb>("maskPixel");
    QTest::addColumn<bool>("ok");
    QTest::newRow("shape pixel") << qRgb(200, 0, 0) << qRgb(0, 0, 0) << true;
    QTest::newRow("black shape pixel") << qRgb(0, 0, 0) << qRgb(0, 0, 0) << true;
    QTest::newRow("transparent pixel") << qRgb(0, 0, 0) << qRgb(255, 255, 255) << true;
    // One step of red under a white mask is enough to fail: a transparent pixel must be exactly
    // black in the image.
    QTest::newRow("colour outside mask") << qRgb(1, 0, 0) << qRgb(255, 255, 255) << false;
    QTest::newRow("grey mask") << qRgb(0, 0, 0) << qRgb(128, 128, 128) << false;
    QTest::newRow("near-white mask") << qRgb(0, 0, 0) << qRgb(255, 255, 254) << false;
}

void DatagenTests::spriteCheck() {
    QFETCH(QRgb, imagePixel);
    QFETCH(QRgb, maskPixel);
    QFETCH(bool, ok);
    QImage sheet(2, 2, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    sheet.setPixel(0, 1, qRgb(255, 255, 255));  // a second, valid transparent pixel
    sheet.setPixel(1, 1, qRgb(0, 0, 0));
    sheet.setPixel(0, 0, imagePixel);
    sheet.setPixel(1, 0, maskPixel);
    // Both rects are one pixel in row 0. An empty problem text means the pair was accepted.
    const QString problem = checkSpritePair(sheet, QRect(0, 0, 1, 1), QRect(1, 0, 1, 1));
    QCOMPARE(problem.isEmpty(), ok);
}

void DatagenTests::spriteFromArtKeepsImageInsideMask() {
    // Full, faint and empty coverage side by side.
    QImage art(3, 1, QImage::Format_ARGB32_Premultiplied);
    art.setPixel(0, 0, qPremultiply(qRgba(200, 0, 0, 255)));
    // 128 of 255 is about 0.5, above the 0.04 threshold, so this pixel is kept. With green 0 in
    // the ink and 255 in the paper, an even blend gives about 127, over the bound of 100.
    art.setPixel(1, 0, qPremultiply(qRgba(200, 0, 0, 128)));
    art.setPixel(2, 0, qPremultiply(qRgba(200, 0, 0, 5)));
    const Sprite s = spriteFromArt(art, QColor(255, 255, 255), 0.04);
    QCOMPARE(s.mask.pixel(0, 0) & 0xFFFFFF, 0u);
    QCOMPARE(s.mask.pixel(1, 0) & 0xFFFFFF, 0u);
    QCOMPARE(s.mask.pixel(2, 0) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(s.image.pixel(0, 0) & 0xFFFFFF, static_cast<QRgb>(qRgb(200, 0, 0)) & 0xFFFFFF);
    // The half-covered fringe is blended with the paper, not left dark.
    QVERIFY(qGreen(s.image.pixel(1, 0)) > 100);
    QCOMPARE(s.image.pixel(2, 0) & 0xFFFFFF, 0u);
    QImage sheet(6, 1, QImage::Format_RGB32);
    blit(sheet, s.image, QPoint(0, 0));
    blit(sheet, s.mask, QPoint(3, 0));
    QCOMPARE(checkSpritePair(sheet, QRect(0, 0, 3, 1), QRect(3, 0, 3, 1)), QString());
}

void DatagenTests::wavHeader() {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 2.0f};
    const QByteArray wav = encodeWavMono16(samples, 22050);
    QCOMPARE(wav.size(), 44 + 8);
    const auto u16 = [&](int at) {
        // The casts stop a signed char from spreading its sign: the low byte 0xFF of 32767 would
        // otherwise turn the whole value into 0xFFFF.
        return static_cast<uint16_t>(static_cast<uint8_t>(wav[at]) |
                                     (static_cast<uint8_t>(wav[at + 1]) << 8));
    };
    const auto u32 = [&](int at) { return u16(at) | (static_cast<uint32_t>(u16(at + 2)) << 16); };
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the first 8 bytes: 52 - 8 = 44.
    QCOMPARE(u32(4), 36u + 8u);
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u16(20), uint16_t{1});   // PCM
    QCOMPARE(u16(22), uint16_t{1});   // mono
    QCOMPARE(u32(24), 22050u);        // sample rate
    QCOMPARE(u32(28), 22050u * 2u);   // byte rate
    QCOMPARE(u16(34), uint16_t{16});  // bits
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(40), 8u);
    // Samples start at byte 44, two bytes each, so 46 holds 0.5.
    QCOMPARE(static_cast<int16_t>(u16(46)), int16_t{16384});
    QCOMPARE(static_cast<int16_t>(u16(48)), int16_t{-16384});
    QCOMPARE(static_cast<int16_t>(u16(50)), int16_t{32767});  // clamped
}

void DatagenTests::noiseWrapsAtItsPeriod() {
    const TileFbm noise(96, 64, 3, 2, 4, 5);
    for (double y : {0.0, 7.3, 31.9}) {
        for (double x : {0.0, 12.5, 95.0}) {
            // Adding one full period must land on the same value; x = 95 is compared with 191, one
            // whole tile further on.
            QVERIFY(std::abs(noise.at(x, y) - noise.at(x + 96, y)) < 1e-9);
            QVERIFY(std::abs(noise.at(x, y) - noise.at(x, y + 64)) < 1e-9);
        }
    }
}

QTEST_GUILESS_MAIN(DatagenTests)
#include "datagen_tests.moc"
