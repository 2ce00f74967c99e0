// vesk_datagen_preview DATA_DIR OUT_DIR [SCALE]: starts the game on a generated data directory
// and saves what its own painters make of it, enlarged where single pixels matter: every card,
// the backs, the indices and pips, the logo, and the board on each background. The game runs on
// the fake toolkit of its tests (files served from memory, pictures decoded by the game's own
// decoder), on a screen of device scale SCALE (default 1): the pictures are then saved in their
// device pixels, enlarged that much less.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "game.h"
#include "model/card.h"
#include "model/piles.h"
#include "play/new_game.h"
#include "qt/picture_file.h"
#include "qt/surface_image.h"
#include "render/board_painter.h"
#include "render/card_painter.h"
#include "render/picture.h"
#include "render/surface.h"
#include "shell/about.h"
#include "shell/picture_loading.h"
#include "shell/startup.h"
#include "shell/window_events.h"
#include "support/fake_toolkit.h"

using namespace vesk;

namespace {

constexpr uint32_t kGap = kOpaque | 0x466E50u;  // between the cards of a preview sheet
constexpr int kSpacing = 4;

// Serves every file of the data directory: pictures decoded as the game decodes them, the rest
// as bytes.
void ServeDataDirectory(test::FakeToolkit& tk, const QString& dir) {
    tk.programDirectory = QDir(dir).absolutePath().toStdString();
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QFileInfo(it.next()).absoluteFilePath();
        const std::string name = path.toStdString();
        if (path.endsWith(".BMP", Qt::CaseInsensitive) ||
            path.endsWith(".JPG", Qt::CaseInsensitive)) {
            tk.pictures[name] = DecodePictureFile(name);
        } else {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            tk.files[name] = std::vector<uint8_t>(bytes.begin(), bytes.end());
        }
    }
}

// Saves the surface's device pixels, each board pixel enlarged to `enlarge` screen pixels where
// that is a whole number.
void Save(const Surface& surface, int enlarge, const QDir& out, const QString& name) {
    QImage image = SurfaceImage(surface);
    image.setDevicePixelRatio(1);
    const int factor = std::max(1, enlarge / surface.Scale);
    const QString path = out.filePath(name);
    image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(path, "PNG");
    std::printf("%s\n", qPrintable(path));
}

Surface SheetOf(const Game& g, int columns, int rows, int cellWidth, int cellHeight,
                uint32_t colour) {
    Surface s = MakeSurface(kSpacing + columns * (cellWidth + kSpacing),
                            kSpacing + rows * (cellHeight + kSpacing), g.render.DeviceScale);
    s.Fill(colour);
    return s;
}

int CellAt(int index, int cellSize) {
    return kSpacing + index * (cellSize + kSpacing);
}

// Ranks first..last of every suit, each suit on its own face style.
void SaveCards(Game& g, int firstRank, int lastRank, const QDir& out, const QString& name) {
    Surface sheet = SheetOf(g, lastRank - firstRank + 1, SuitCount, CardWidth, CardHeight, kGap);
    for (int suit = 0; suit < SuitCount; ++suit) {
        g.render.Styles.FrontStyle =
            static_cast<int16_t>(suit % std::max<int>(1, g.render.FrontStyleCount));
        for (int rank = firstRank; rank <= lastRank; ++rank) {
            Card card = g.model.RankTemplates[rank];
            card.Suit = static_cast<uint8_t>(suit);
            card.Rank = static_cast<uint8_t>(rank);
            card.Face = FaceUp;
            PaintCard(g, g.render.Styles, sheet, CellAt(rank - firstRank, CardWidth),
                      CellAt(suit, CardHeight), card);
        }
    }
    Save(sheet, 3, out, name);
}

// Every back style beside its empty-stock cell.
void SaveBacks(Game& g, const QDir& out) {
    Surface sheet = SheetOf(g, 2 * g.render.BackStyleCount, 1, CardWidth, CardHeight, kGap);
    for (int style = 0; style < g.render.BackStyleCount; ++style) {
        g.render.Styles.BackStyle = static_cast<int16_t>(style);
        PaintCard(g, g.render.Styles, sheet, CellAt(2 * style, CardWidth), kSpacing,
                  g.model.BackCard);
        PaintCard(g, g.render.Styles, sheet, CellAt(2 * style + 1, CardWidth), kSpacing,
                  g.model.EmptyStockCard);
    }
    Save(sheet, 2, out, "backs.png");
}

// Every index and pip, upright and inverted, masked onto white as the card painter does it.
void SaveGlyphs(Game& g, const QDir& out) {
    const Surface& index = g.render.IndexPicture.DC;
    const Surface& pips = g.render.PipsPicture.DC;
    Surface strip = SheetOf(g, RankCount, 6, IndexSize, PipSize, kOpaque | 0xFFFFFFu);
    const auto paintMasked = [&](const Surface& from, int x, int size, int imageY, int maskY,
                                 int toX, int toY) {
        BitBlt(strip, toX, toY, size, size, from, x, maskY, SRCAND);
        BitBlt(strip, toX, toY, size, size, from, x, imageY, SRCINVERT);
    };
    int row = 0;
    for (int band = 0; band < IndexSheet.Height; band += IndexBandHeight) {
        for (const auto& [image, mask] :
             {std::pair{0, IndexMaskOffset}, {IndexInvertedImageOffset, IndexInvertedMaskOffset}}) {
            for (int rank = 1; rank <= RankCount; ++rank) {
                paintMasked(index, (rank - 1) * IndexSize, IndexSize, band + image, band + mask,
                            CellAt(rank - 1, IndexSize), CellAt(row, PipSize));
            }
            ++row;
        }
    }
    for (const auto& [image, mask] :
         {std::pair{PipImageRow, PipMaskRow}, {PipInvertedImageRow, PipInvertedMaskRow}}) {
        for (int suit = 0; suit < SuitCount; ++suit) {
            paintMasked(pips, suit * PipSize, PipSize, image, mask, CellAt(suit, PipSize),
                        CellAt(row, PipSize));
        }
        ++row;
    }
    Save(strip, 8, out, "glyphs.png");
}

// The board after the first draw of three, on background `number` (from 1), with the styles of
// that number.
void SaveTable(Game& g, int number, const QDir& out) {
    RenderState& r = g.render;
    g.settings.BackgroundIndex = static_cast<int16_t>(number - 1);
    g.render.Styles.FrontStyle =
        static_cast<int16_t>((number - 1) % std::max<int>(1, r.FrontStyleCount));
    g.render.Styles.BackStyle =
        static_cast<int16_t>((number - 1) % std::max<int>(1, r.BackStyleCount));
    g.model.DrawCount = DrawThreeCount;
    ReloadBackground(g);
    NewGame(g, DeckOrder::Shuffled);
    const Pile& stock = g.model.Piles[StockPile];
    TriggerClick(g, stock.X, stock.Y);
    RedrawBoard(g);
    Save(r.BoardSurface.DC, 1, out, QStringLiteral("table_%1.png").arg(number));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int scale = argc == 4 ? std::atoi(argv[3]) : 1;
    if ((argc != 3 && argc != 4) || scale < MinDeviceScale || scale > MaxDeviceScale) {
        std::fprintf(stderr, "usage: vesk_datagen_preview DATA_DIR OUT_DIR [SCALE]\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());

    test::FakeToolkit tk;
    tk.devicePixelRatio = scale;
    ServeDataDirectory(tk, data);
    Game g(tk);
    try {
        if (!Main(g)) return 1;
        SaveCards(g, 1, 7, out, "cards_1.png");
        SaveCards(g, 8, RankCount, out, "cards_2.png");
        SaveBacks(g, out);
        SaveGlyphs(g, out);
        for (int number = 1, count = CountBackgroundFiles(g); number <= count; ++number)
            SaveTable(g, number, out);

        Picture logo;
        logo.Path = g.shell.DataPath + kLogoFileName;
        LoadImageFile(g, logo);
        Save(logo.DC, 2, out, "logo.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vesk_datagen_preview: %s\n", e.what());
        return 1;
    }
    for (const test::MessageBoxCall& box : tk.messageBoxes) {
        std::fprintf(stderr, "vesk_datagen_preview: the game said: %s\n", box.Text.c_str());
    }
    return tk.messageBoxes.empty() ? 0 : 1;
}
