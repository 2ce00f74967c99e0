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
// Every picture is written for these device scales: as itself, and as its partners beside it for
// screens of twice and three times the density (and the ratios between, which the window
// resamples from the next finer scale).
constexpr int kSheetScales[] = {1, 2, 3};

}  // namespace

DataWriter::DataWriter(QString outDir) : outDir_(std::move(outDir)) {}

// Names may contain a subfolder, which is why the writers create the parent folder first. QDir
// returns an absolute name unchanged, so names have to be relative to stay under outDir_.
QString DataWriter::path(const QString& name) const {
    return QDir(outDir_).filePath(name);
}

// Only a missing output folder ends the run early. Neither errors_ nor fileCount_ is reset here,
// so a second call on the same object would still report the first one's errors.
bool DataWriter::writeAll() {
    if (!QDir().mkpath(outDir_)) {
        errors_ << QStringLiteral("cannot create %1").arg(outDir_);
        return false;
    }

    for (const int scale : kSheetScales) writePictures(scale);

    for (const SoundFile& sound : makeSounds()) {
        // A sound that fails its check is still written and counted; the recorded problem is what
        // makes the result false.
        const QString problem = checkSound(sound);
        if (!problem.isEmpty()) errors_ << QStringLiteral("%1: %2").arg(sound.name, problem);
        writeBytes(sound.name, sound.wav);
    }

    for (const HelpPage& page : makeHelpPages()) {
        writeBytes(page.name, page.html.toUtf8());
    }
    return errors_.isEmpty();
}

// Each maker gets the same scale as the rectangles below, because the pairs are looked up in the
// finished sheet at its final size.
void DataWriter::writePictures(int scale) {
    using namespace vesk;  // the sheets' names and cells are the game's
    // Every rectangle below is in board pixels; the sheets for a finer scale hold them that many
    // times larger, under their partner's name.
    const auto at = [scale](int x, int y, int w, int h) {
        // With scale 2, at(10, 0, 9, 9) gives a rectangle at (20, 0) that is 18 by 18.
        return QRect(x * scale, y * scale, w * scale, h * scale);
    };
    const auto name = [scale](const std::string& file) {
        return QString::fromStdString(PartnerFileName(file, scale));
    };

    // Each suit adds two pairs, the normal symbol with its mask and the inverted one with its own,
    // all in the suit's column.
    std::vector<PairRect> pipPairs;
    for (int suit = 0; suit < SuitCount; ++suit) {
        const int x = suit * PipSize;
        pipPairs.push_back(
            {at(x, PipImageRow, PipSize, PipSize), at(x, PipMaskRow, PipSize, PipSize)});
        pipPairs.push_back({at(x, PipInvertedImageRow, PipSize, PipSize),
                            at(x, PipInvertedMaskRow, PipSize, PipSize)});
    }
    writeSpriteSheet(name(PipsSheet.FileName), makePipSheet(scale), pipPairs, scale);

    std::vector<PairRect> indexPairs;
    // The sheet is a stack of equal bands, and the offsets below count from the top of the current
    // one. The sheet's height has to be a whole number of bands, or the last rectangles would
    // reach past its end.
    for (int band = 0; band < IndexSheet.Height; band += IndexBandHeight) {
        for (int rank = 0; rank < RankCount; ++rank) {
            const int x = rank * IndexSize;
            indexPairs.push_back({at(x, band, IndexSize, IndexSize),
                                  at(x, band + IndexMaskOffset, IndexSize, IndexSize)});
            indexPairs.push_back({at(x, band + IndexInvertedImageOffset, IndexSize, IndexSize),
                                  at(x, band + IndexInvertedMaskOffset, IndexSize, IndexSize)});
        }
    }
    writeSpriteSheet(name(IndexSheet.FileName), makeIndexSheet(scale), indexPairs, scale);

    std::vector<PairRect> goalPairs;
    for (int k = 0; k < FoundationCount; ++k) {
        goalPairs.push_back({at(k * CardWidth, GoalImageTop, CardWidth, CardHeight),
                             at(k * CardWidth, GoalMaskTop, CardWidth, CardHeight)});
    }
    writeSpriteSheet(name(GoalSheet.FileName), makeGoalSheet(scale), goalPairs, scale);

    // These sheets have no masks, so they skip the pair check and are written directly.
    writeBmp(name(FrontsSheet.FileName), makeFaceSheet(scale), scale);
    writeBmp(name(BacksSheet.FileName), makeBackSheet(scale), scale);
    writeBmp(name(CourtSheet.FileName), makeCourtSheet(scale), scale);
    writeBmp(name(kLogoFileName), makeLogo(scale), scale);

    const std::vector<QImage> backgrounds = makeBackgrounds(scale);
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        // Background files are numbered from 1, so the image at index 0 becomes number 1. The
        // order of the vector therefore decides which texture gets which name.
        const int number = static_cast<int>(i) + 1;
        writeJpeg(name(BackgroundFile(number)), backgrounds[i]);
    }
}

void DataWriter::writeSpriteSheet(const QString& name, const QImage& sheet,
                                  const std::vector<PairRect>& pairs, int scale) {
    // Every pair is checked, so one sheet can add several errors. It is written even then, and the
    // errors alone mark the run as failed.
    for (const PairRect& pair : pairs) {
        const QString problem = checkSpritePair(sheet, pair.image, pair.mask);
        if (!problem.isEmpty()) errors_ << QStringLiteral("%1: %2").arg(name, problem);
    }
    writeBmp(name, sheet, scale);
}

void DataWriter::writeBmp(const QString& name, const QImage& img, int scale) {
    // The result is not tested here: if the folder cannot be made, the save below fails and
    // reports the file.
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    // The pictures at scale 1 are the classic 24-bit files players swap for their own. The
    // partners are read at start-up on screens of higher density, so they are written in the
    // form the game reads straight into its surfaces.
    const bool saved = scale == 1 ? saveBmp(img, path(name)) : saveRawBmp(img, path(name));
    if (!saved) {
        errors_ << QStringLiteral("cannot write %1").arg(path(name));
        return;
    }
    ++fileCount_;
}

void DataWriter::writeJpeg(const QString& name, const QImage& img) {
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    // The format is named explicitly, so it does not depend on the file's extension.
    if (!img.convertToFormat(QImage::Format_RGB888).save(path(name), "JPEG", kJpegQuality)) {
        errors_ << QStringLiteral("cannot write %1").arg(path(name));
        return;
    }
    ++fileCount_;
}

void DataWriter::writeBytes(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    QFile file(path(name));
    // The write is attempted only once the file is open, and a partial write counts as a failure.
    // Empty content passes, since 0 bytes written equals a size of 0, and leaves an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        errors_ << QStringLiteral("cannot write %1").arg(path(name));
        return;
    }
    ++fileCount_;
}

}  // namespace datagen
