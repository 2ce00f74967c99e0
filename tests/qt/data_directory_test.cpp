// The generated data directory, loaded through the real toolkit, against the painters' layout:
// the sheets' sizes, the number of styles and backgrounds, masks pure black and white with
// their images black outside them, and one card of each kind painted from the real sheets. All
// of it at device scale 1, and at scale 2 with the partners drawn for it, which must pair with
// every picture.
#include <unistd.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "model/card.h"
#include "model/piles.h"
#include "platform/raw_bmp.h"
#include "platform/safe_file.h"
#include "platform/user_name.h"
#include "qt/program_end.h"
#include "qt/settings_store.h"
#include "render/card_painter.h"
#include "render/picture.h"
#include "shell/about.h"
#include "shell/picture_loading.h"
#include "shell/startup.h"
#include "support/toolkit_on_data.h"

using namespace vesk;

namespace {

constexpr int kGeneratedFronts = 4;
constexpr int kGeneratedBacks = 6;
constexpr int kGeneratedBackgrounds = 5;
constexpr int kScales = 2;  // the data directory holds pictures for scales 1 and 2
constexpr uint32_t kBlack = 0x000000u;
constexpr uint32_t kWhite = 0xFFFFFFu;
constexpr int kFirstCourtRank = 11;

// A shape of a sheet: its image and its mask, both w x h, in board pixels.
struct Shape {
    const char* what;
    const Surface* sheet;
    int imageX, imageY, maskX, maskY, w, h;
};

uint32_t Rgb(uint32_t pixel) {
    return pixel & kColourBits;
}

}  // namespace

class DataDirectoryTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir settings;
    std::unique_ptr<test::ToolkitOnData> tks[kScales];
    std::unique_ptr<Game> games[kScales];
    int prompts = 0;

    Game& G(int scale) const { return *games[scale - 1]; }
    const RenderState& R(int scale) const { return G(scale).render; }

    std::vector<Shape> Shapes(int scale) const {
        std::vector<Shape> shapes;
        const Surface* pips = &R(scale).PipsPicture.DC;
        for (int suit = 0; suit < SuitCount; ++suit) {
            const int x = suit * PipSize;
            shapes.push_back({"pip", pips, x, PipImageRow, x, PipMaskRow, PipSize, PipSize});
            shapes.push_back({"inverted pip", pips, x, PipInvertedImageRow, x, PipInvertedMaskRow,
                              PipSize, PipSize});
        }
        const Surface* index = &R(scale).IndexPicture.DC;
        for (int group = 0; group < 2; ++group) {
            const int band = group * IndexBandHeight;
            for (int rank = 1; rank <= RankCount; ++rank) {
                const int x = (rank - 1) * IndexSize;
                shapes.push_back(
                    {"index", index, x, band, x, band + IndexMaskOffset, IndexSize, IndexSize});
                shapes.push_back({"inverted index", index, x, band + IndexInvertedImageOffset, x,
                                  band + IndexInvertedMaskOffset, IndexSize, IndexSize});
            }
        }
        for (int k = 0; k < FoundationCount; ++k) {
            shapes.push_back({"goal placeholder", &R(scale).GoalPicture.DC, k * CardWidth, 0,
                              k * CardWidth, CardHeight, CardWidth, CardHeight});
        }
        return shapes;
    }

    // Device pixel (i, j) of board pixel (x, y) of a surface.
    static uint32_t At(const Surface& s, int x, int y, int i = 0, int j = 0) {
        return s.At(x * s.Scale + i, y * s.Scale + j);
    }

    // What a face card shows at device pixel (i, j) of its board pixel (x, y) before its pips
    // and indices: the face, and the court picture on a court card.
    uint32_t Underneath(int scale, const Card& card, int x, int y, int i, int j) const {
        const bool onCourt = card.Rank >= kFirstCourtRank && x >= CourtLeft &&
                             x < CourtLeft + CourtWidth && y >= CourtTop &&
                             y < CourtTop + CourtHeight;
        if (onCourt) {
            return At(R(scale).CourtPicture.DC,
                      (card.Rank - kFirstCourtRank) * CourtWidth + x - CourtLeft, y - CourtTop, i,
                      j);
        }
        return At(R(scale).FrontsPicture.DC, x, y, i, j);
    }

    // A masked shape painted at (x, y) of the card: its image where the mask is black, what
    // lay under it elsewhere, device pixel by device pixel.
    void ExpectShapeAt(int scale, const Surface& painted, const Card& card, const Shape& shape,
                       int x, int y) {
        for (int dy = 0; dy < shape.h; ++dy) {
            for (int dx = 0; dx < shape.w; ++dx) {
                for (int j = 0; j < scale; ++j) {
                    for (int i = 0; i < scale; ++i) {
                        const bool inShape = Rgb(At(*shape.sheet, shape.maskX + dx,
                                                    shape.maskY + dy, i, j)) == kBlack;
                        const uint32_t expected =
                            inShape ? At(*shape.sheet, shape.imageX + dx, shape.imageY + dy, i, j)
                                    : Underneath(scale, card, x + dx, y + dy, i, j);
                        QVERIFY2(Rgb(At(painted, x + dx, y + dy, i, j)) == Rgb(expected),
                                 qPrintable(QString("%1 of rank %2 at %3,%4 scale %5")
                                                .arg(shape.what)
                                                .arg(card.Rank)
                                                .arg(x + dx)
                                                .arg(y + dy)
                                                .arg(scale)));
                    }
                }
            }
        }
    }

  private slots:
    void initTestCase() {
        const QString data = qEnvironmentVariable("VESK_DATA_DIR");
        QVERIFY2(!data.isEmpty(), "VESK_DATA_DIR names no data directory");
        QVERIFY(settings.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        QtToolkit::messagePrompt = [this](QWidget*, const MessageRequest&) {
            ++prompts;
            return MsgResult::Yes;
        };
        for (int scale = 1; scale <= kScales; ++scale) {
            auto& tk = tks[scale - 1];
            auto& g = games[scale - 1];
            tk = std::make_unique<test::ToolkitOnData>(data.toStdString(), scale);
            g = std::make_unique<Game>(*tk);
            tk->Attach(*g);
            QVERIFY(Main(*g));
            QCOMPARE(g->render.DeviceScale, scale);
        }
        QCOMPARE(prompts, 0);
    }

    void cleanupTestCase() {
        for (int k = 0; k < kScales; ++k) {
            tks[k].reset();
            games[k].reset();
        }
        QtToolkit::messagePrompt = nullptr;
    }

    void sheetsHaveTheSizesOfTheirLayouts_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("scale 1") << 1;
        QTest::newRow("scale 2") << 2;
    }
    void sheetsHaveTheSizesOfTheirLayouts() {
        QFETCH(int, scale);
        const RenderState& r = R(scale);
        const struct {
            const Picture& sheet;
            SheetLayout layout;
            int height;
        } sheets[] = {
            {r.PipsPicture, PipsSheet, PipsSheet.Height},
            {r.FrontsPicture, FrontsSheet, kGeneratedFronts * CardHeight},
            {r.BacksPicture, BacksSheet, kGeneratedBacks * CardHeight},
            {r.IndexPicture, IndexSheet, IndexSheet.Height},
            {r.CourtPicture, CourtSheet, CourtSheet.Height},
            {r.GoalPicture, GoalSheet, GoalSheet.Height},
        };
        // In board pixels at every scale; at scale 2 each sheet is its partner, drawn for it.
        for (const auto& s : sheets) {
            QVERIFY2(s.sheet.Width() == s.layout.Width && s.sheet.Height() == s.height,
                     s.layout.FileName);
            QVERIFY2(s.sheet.DC.Scale == scale, s.layout.FileName);
        }
        QCOMPARE(int(r.FrontStyleCount), kGeneratedFronts);
        QCOMPARE(int(r.BackStyleCount), kGeneratedBacks);
        QCOMPARE(CountBackgroundFiles(G(scale)), kGeneratedBackgrounds);
        Game& g = G(scale);
        std::vector<std::string> pictures;
        for (int n = 1; n <= kGeneratedBackgrounds; ++n) {
            pictures.push_back(BackgroundFileName(g, n));
        }
        pictures.push_back(g.shell.DataPath + kLogoFileName);
        for (const std::string& path : pictures) {
            Picture picture;
            picture.Path = path;
            LoadImageFile(g, picture);
            QVERIFY2(picture.Width() > 0 && picture.DC.Scale == scale, path.c_str());
        }
        QCOMPARE(prompts, 0);
    }

    void masksArePureBlackAndWhiteAndImagesAreBlackOutsideThem_data() {
        sheetsHaveTheSizesOfTheirLayouts_data();
    }
    void masksArePureBlackAndWhiteAndImagesAreBlackOutsideThem() {
        QFETCH(int, scale);
        for (const Shape& shape : Shapes(scale)) {
            int shapePixels = 0;
            for (int dy = 0; dy < shape.h * scale; ++dy) {
                for (int dx = 0; dx < shape.w * scale; ++dx) {
                    const uint32_t mask =
                        Rgb(shape.sheet->At(shape.maskX * scale + dx, shape.maskY * scale + dy));
                    const uint32_t image =
                        Rgb(shape.sheet->At(shape.imageX * scale + dx, shape.imageY * scale + dy));
                    QVERIFY2(mask == kBlack || mask == kWhite, shape.what);
                    QVERIFY2(mask == kBlack || image == kBlack, shape.what);
                    shapePixels += mask == kBlack;
                }
            }
            QVERIFY2(shapePixels > 0, shape.what);
        }
    }

    void oneCardOfEachKindPaintsFromItsCells_data() { sheetsHaveTheSizesOfTheirLayouts_data(); }
    void oneCardOfEachKindPaintsFromItsCells() {
        QFETCH(int, scale);
        Game& g = G(scale);
        Surface painted = MakeSurface(CardWidth, CardHeight, scale);
        // Backs and the empty stock are opaque copies of their cells.
        const Surface& backs = R(scale).BacksPicture.DC;
        for (const Card* card : {&g.model.BackCard, &g.model.EmptyStockCard}) {
            PaintCard(g, g.render.Styles, painted, 0, 0, *card);
            const int cellX = card == &g.model.BackCard ? 0 : EmptyStockCellLeft;
            for (int y = 0; y < painted.DeviceHeight(); ++y)
                for (int x = 0; x < painted.DeviceWidth(); ++x)
                    QCOMPARE(painted.At(x, y), backs.At(cellX * scale + x, y));
        }
        // An ace, a number card and a court card: pips and indices over the face (and the
        // court picture) where their masks say.
        const std::vector<Shape> shapes = Shapes(scale);
        for (const auto& [rank, suit] : {std::pair{1, 0}, std::pair{7, 1}, std::pair{13, 2}}) {
            Card card = g.model.RankTemplates[rank];
            card.Rank = static_cast<uint8_t>(rank);
            card.Suit = static_cast<uint8_t>(suit);
            card.Face = FaceUp;
            PaintCard(g, g.render.Styles, painted, 0, 0, card);
            const int group = ColourOf(card);
            const Shape& index = shapes[2 * SuitCount + 2 * (group * RankCount + rank - 1)];
            ExpectShapeAt(scale, painted, card, index, IndexLeft, IndexTop);
            const PipSlot& first = card.Pips[0];
            const Shape& pip = shapes[2 * suit + (first.Orientation == PipInverted ? 1 : 0)];
            ExpectShapeAt(scale, painted, card, pip, first.X, first.Y);
            // Away from every shape the face (or the court picture) shows as it is.
            const int x = CardWidth / 2, y = CardHeight - IndexTop / 2;
            QCOMPARE(Rgb(At(painted, x, y)), Rgb(Underneath(scale, card, x, y, 0, 0)));
            if (rank >= kFirstCourtRank) {
                const int cx = CourtLeft + CourtWidth / 2, cy = CourtTop + CourtHeight / 2;
                QCOMPARE(Rgb(At(painted, cx, cy)), Rgb(Underneath(scale, card, cx, cy, 0, 0)));
            }
        }
    }

    // The pictures at scale 1 stay the 24-bit files players know; their BMP partners are in the
    // form read straight into place, and decode to what Qt makes of them.
    void partnersAreReadWithoutDecodingAndPicturesAreNot() {
        const std::string data = qEnvironmentVariable("VESK_DATA_DIR").toStdString() + "/";
        std::vector<std::string> names;
        for (const SheetLayout* sheet : StartupSheets) names.push_back(sheet->FileName);
        names.push_back(kLogoFileName);
        for (const std::string& name : names) {
            for (int scale = 1; scale <= kScales; ++scale) {
                const std::string path = PartnerFileName(data + name, scale);
                const int fd = OpenRegularFile(path);
                QVERIFY2(fd >= 0, path.c_str());
                DecodedPicture raw;
                const RawBmpRead read = ReadRawBmp(fd, raw);
                close(fd);
                QImage qt(QString::fromStdString(path));
                QVERIFY2(!qt.isNull(), path.c_str());
                if (scale == 1) {
                    QFile file(QString::fromStdString(path));
                    QVERIFY(file.open(QIODevice::ReadOnly));
                    const QByteArray head = file.read(30);
                    QVERIFY2(read == RawBmpRead::OtherForm && head.size() == 30 && head[28] == 24 &&
                                 head[29] == 0,
                             path.c_str());
                    continue;
                }
                QVERIFY2(read == RawBmpRead::Read, path.c_str());
                QCOMPARE(raw.Width, qt.width());
                QCOMPARE(raw.Height, qt.height());
                qt = qt.convertToFormat(QImage::Format_RGB32);
                const auto* first = reinterpret_cast<const uint32_t*>(qt.constBits());
                QVERIFY2(std::equal(raw.Pixels.begin(), raw.Pixels.end(), first), path.c_str());
            }
        }
    }

    void storedStylesAndBackgroundSurviveStartUp() {
        // Non-zero choices, each with a picture of its own, stored as a player left them.
        const int front = 2, back = 3, background = 4;
        const QString file = settings.path() + "/VeskSol/VeskSol.ini";
        const QString group = QString::fromStdString(MakeSettingsSection(LoginName()));
        {
            QSettings stored(file, QSettings::IniFormat);
            stored.setValue(group + "/Front", QString::number(front));
            stored.setValue(group + "/Deck", QString::number(back));
            stored.setValue(group + "/BG", QString::number(background));
        }
        test::ToolkitOnData toolkit(qEnvironmentVariable("VESK_DATA_DIR").toStdString());
        Game game(toolkit);
        toolkit.Attach(game);
        QVERIFY(Main(game));
        QCOMPARE(int(game.render.Styles.FrontStyle), front);
        QCOMPARE(int(game.render.Styles.BackStyle), back);
        QCOMPARE(int(game.settings.BackgroundIndex), background);

        // The board shows them: a face-up card, a face-down one, and the bare board, each at
        // a pixel where the chosen style differs from the first.
        const Surface& board = game.render.BoardSurface.DC;
        const Surface& fronts = game.render.FrontsPicture.DC;
        const Surface& backs = game.render.BacksPicture.DC;
        const Pile& column = game.model.Piles[LastColumn];
        const int faceY = column.Y + FanStep * (column.Count - 1);
        const int fx = CardWidth / 2, fy = CardHeight - 4;  // plain face, no pip or index
        QVERIFY(fronts.At(fx, front * CardHeight + fy) != fronts.At(fx, fy));
        QCOMPARE(board.At(column.X + fx, faceY + fy), fronts.At(fx, front * CardHeight + fy));
        const int bx = CardWidth / 2, by = FanStep / 2;  // the strip of the first, face-down card
        QVERIFY(backs.At(bx, back * CardHeight + by) != backs.At(bx, by));
        QCOMPARE(board.At(column.X + bx, column.Y + by), backs.At(bx, back * CardHeight + by));
        const DecodedPicture tile = toolkit.DecodePicture(BackgroundFileName(game, background + 1));
        QVERIFY(tile.HasImage);
        const int x = 5, y = game.render.BoardHeight - 5;
        QCOMPARE(board.At(x, y) & kColourBits,
                 tile.Pixels[size_t(y % tile.Height) * tile.Width + x % tile.Width] & kColourBits);
        const DecodedPicture first = toolkit.DecodePicture(BackgroundFileName(game, 1));
        QVERIFY(first.Pixels != tile.Pixels);  // distinct backgrounds, or this shows nothing

        // And they are what the program saves again.
        QtToolkit::endProgramHook = [] {};
        RunGameHandler(game, [&] { Unload(game); });
        QtToolkit::endProgramHook = nullptr;
        SettingsStore saved;
        QCOMPARE(saved.Read("VeskSol", MakeSettingsSection(LoginName()), "Front", ""),
                 std::to_string(front));
        QCOMPARE(saved.Read("VeskSol", MakeSettingsSection(LoginName()), "BG", ""),
                 std::to_string(background));
    }
};

QTEST_MAIN(DataDirectoryTest)
#include "data_directory_test.moc"
