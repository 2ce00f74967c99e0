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
#include "model/card.h"
#include "model/piles.h"
#include "pips.h"
#include "raster.h"
#include "render/picture.h"
#include "shell/about.h"
#include "sounds.h"

namespace datagen {
namespace {

constexpr int kJpegQuality = 90;

QString sheetName(const vesk::SheetLayout& sheet) {
    return QString::fromLatin1(sheet.FileName);
}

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

    using namespace vesk;  // the sheets' names and cells are the game's
    std::vector<PairRect> pipPairs;
    for (int suit = 0; suit < SuitCount; ++suit) {
        const int x = suit * PipSize;
        pipPairs.push_back(
            {QRect(x, PipImageRow, PipSize, PipSize), QRect(x, PipMaskRow, PipSize, PipSize)});
        pipPairs.push_back({QRect(x, PipInvertedImageRow, PipSize, PipSize),
                            QRect(x, PipInvertedMaskRow, PipSize, PipSize)});
    }
    writeSpriteSheet(sheetName(PipsSheet), makePipSheet(), pipPairs);

    std::vector<PairRect> indexPairs;
    for (int band = 0; band < IndexSheet.Height; band += IndexBandHeight) {
        for (int rank = 0; rank < RankCount; ++rank) {
            const int x = rank * IndexSize;
            indexPairs.push_back({QRect(x, band, IndexSize, IndexSize),
                                  QRect(x, band + IndexMaskOffset, IndexSize, IndexSize)});
            indexPairs.push_back({QRect(x, band + IndexInvertedImageOffset, IndexSize, IndexSize),
                                  QRect(x, band + IndexInvertedMaskOffset, IndexSize, IndexSize)});
        }
    }
    writeSpriteSheet(sheetName(IndexSheet), makeIndexSheet(), indexPairs);

    std::vector<PairRect> goalPairs;
    for (int k = 0; k < FoundationCount; ++k) {
        goalPairs.push_back({QRect(k * CardWidth, GoalImageTop, CardWidth, CardHeight),
                             QRect(k * CardWidth, GoalMaskTop, CardWidth, CardHeight)});
    }
    writeSpriteSheet(sheetName(GoalSheet), makeGoalSheet(), goalPairs);

    writeBmp(sheetName(FrontsSheet), makeFaceSheet());
    writeBmp(sheetName(BacksSheet), makeBackSheet());
    writeBmp(sheetName(CourtSheet), makeCourtSheet());
    writeBmp(QString::fromLatin1(kLogoFileName), makeLogo());

    const std::vector<QImage> backgrounds = makeBackgrounds();
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        writeJpeg(QString::fromStdString(BackgroundFile(number)), backgrounds[i]);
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
