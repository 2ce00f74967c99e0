#include "data_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "backgrounds.h"
#include "backs.h"
#include "court.h"
#include "faces.h"
#include "goals.h"
#include "help.h"
#include "indices.h"
#include "logo.h"
#include "pips.h"
#include "raster.h"
#include "sheet_layout.h"
#include "sounds.h"

namespace datagen {
namespace {
constexpr int kJpegQuality = 90;
}  // namespace

DataWriter::DataWriter(QString outDir) : outDir_(std::move(outDir)) {}

QString DataWriter::path(const QString& name) const {
    return QDir(outDir_).filePath(name);
}

bool DataWriter::writeAll() {
    if (!QDir().mkpath(outDir_)) {
        errors_ << QStringLiteral("cannot create %1").arg(outDir_);
        return false;
    }

    std::vector<PairRect> pipPairs;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int turn = 0; turn < 2; ++turn) {
            const int x = suit * kPipSize;
            pipPairs.push_back({QRect(x, turn * kPipSize, kPipSize, kPipSize),
                                QRect(x, (2 + turn) * kPipSize, kPipSize, kPipSize)});
        }
    }
    writeSpriteSheet(QStringLiteral("SORT.BMP"), makePipSheet(), pipPairs);

    std::vector<PairRect> indexPairs;
    for (int group = 0; group < 2; ++group) {
        for (int rank = 0; rank < kRankCount; ++rank) {
            for (int turn = 0; turn < 2; ++turn) {
                const int x = rank * kIndexSize;
                const int y = group * kIndexBandH;
                indexPairs.push_back(
                    {QRect(x, y + turn * kIndexSize, kIndexSize, kIndexSize),
                     QRect(x, y + (2 + turn) * kIndexSize, kIndexSize, kIndexSize)});
            }
        }
    }
    writeSpriteSheet(QStringLiteral("SIGN.BMP"), makeIndexSheet(), indexPairs);

    std::vector<PairRect> goalPairs;
    for (int k = 0; k < kSuitCount; ++k) {
        goalPairs.push_back(
            {QRect(k * kCardW, 0, kCardW, kCardH), QRect(k * kCardW, kCardH, kCardW, kCardH)});
    }
    writeSpriteSheet(QStringLiteral("GOAL.BMP"), makeGoalSheet(), goalPairs);

    writeBmp(QStringLiteral("FRONT.BMP"), makeFaceSheet());
    writeBmp(QStringLiteral("BACK.BMP"), makeBackSheet());
    writeBmp(QStringLiteral("IMGCARD.BMP"), makeCourtSheet());
    writeBmp(QStringLiteral("LOGO.BMP"), makeLogo());

    const std::vector<QImage> backgrounds = makeBackgrounds();
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        writeJpeg(QStringLiteral("BG/BG%1.JPG").arg(i + 1), backgrounds[i]);
    }

    for (const SoundFile& sound : makeSounds()) {
        const QString problem = checkSound(sound);
        if (!problem.isEmpty()) errors_ << QStringLiteral("%1: %2").arg(sound.name, problem);
        writeBytes(sound.name, sound.wav);
    }

    for (const HelpPage& page : makeHelpPages()) {
        writeBytes(page.name, page.html.toUtf8());
    }
    return errors_.isEmpty();
}

void DataWriter::writeSpriteSheet(const QString& name, const QImage& sheet,
                                  const std::vector<PairRect>& pairs) {
    for (const PairRect& pair : pairs) {
        const QString problem = checkSpritePair(sheet, pair.image, pair.mask);
        if (!problem.isEmpty()) errors_ << QStringLiteral("%1: %2").arg(name, problem);
    }
    writeBmp(name, sheet);
}

void DataWriter::writeBmp(const QString& name, const QImage& img) {
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    if (!saveBmp(img, path(name))) {
        errors_ << QStringLiteral("cannot write %1").arg(path(name));
        return;
    }
    ++fileCount_;
}

void DataWriter::writeJpeg(const QString& name, const QImage& img) {
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    if (!img.convertToFormat(QImage::Format_RGB888).save(path(name), "JPEG", kJpegQuality)) {
        errors_ << QStringLiteral("cannot write %1").arg(path(name));
        return;
    }
    ++fileCount_;
}

void DataWriter::writeBytes(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        errors_ << QStringLiteral("cannot write %1").arg(path(name));
        return;
    }
    ++fileCount_;
}

}  // namespace datagen
