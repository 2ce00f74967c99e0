// The real program on a screen of the device pixel ratio CTest gives this run (QT_SCALE_FACTOR,
// once for each ratio a desktop offers: 1, 1.25, 1.5, 1.75, 2, 2.5, 3). Where the ratio has
// its own sheets (1, 2, 3) the window shows their device pixels one for one; between them it
// shows the board resampled from the next finer sheets, as sharp as those: the stock's back
// measured against its sheet's cell resized to the ratio scores at least 27.5 dB. The window
// shows exactly the device pixels the core composes, also where the board starts inside a
// device pixel; the pointer is on the card drawn under it; the layout preview is painted the
// same way.
#include <QImage>
#include <QListWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "dialogs/layout_controls.h"
#include "model/piles.h"
#include "qt/layout_window.h"
#include "render/board_painter.h"
#include "render/picture.h"
#include "render/window_grid.h"
#include "shell/menu_names.h"
#include "support/qt_game.h"
#include "support/shown_pixels.h"

using namespace vesk;
using namespace vesk::test;

namespace {

constexpr double kLeastPsnr = 27.5;   // dB
constexpr int kInsideTheEdge = 3;     // device pixels left out at each side of the card
constexpr double kShiftStep = 0.125;  // device pixels, for the best of the sub-pixel shifts

// A picture file of the data directory in its own device pixels.
QImage DataPicture(const QString& name) {
    return QImage(qEnvironmentVariable("VESK_DATA_DIR") + "/" + name)
        .convertToFormat(QImage::Format_RGB32);
}

// The sheet the board is painted from at this ratio: the partner for the whole scale it rounds
// up to.
QString SheetFor(const char* file, int scale) {
    return QString::fromStdString(PartnerFileName(file, scale));
}

// Lanczos-3: the reference filter, another than the game's.
double Lanczos(double x) {
    x = std::abs(x);
    if (x < 1e-12) return 1.0;
    if (x >= 3.0) return 0.0;
    const double px = M_PI * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

// One output pixel's weights: of the source pixels First, First + 1, ...
struct ReferenceTaps {
    int First = 0;
    std::vector<double> Weights;
};

// For `count` output pixels from `start`, the weights of a picture's `pixels` source pixels
// (`density` per board pixel) when output pixel i samples the board at (i + 0.5 - origin) /
// ratio; edges clamped.
std::vector<ReferenceTaps> ReferenceAxis(int pixels, double density, double ratio, double origin,
                                         int start, int count) {
    std::vector<ReferenceTaps> axis(static_cast<size_t>(count));
    const double widen = std::max(1.0, density / ratio);
    for (int i = 0; i < count; ++i) {
        const double s = (start + i + 0.5 - origin) / ratio * density - 0.5;
        const int low = std::clamp(static_cast<int>(std::floor(s - 3 * widen)), 0, pixels - 1);
        const int high = std::clamp(static_cast<int>(std::ceil(s + 3 * widen)), 0, pixels - 1);
        ReferenceTaps& taps = axis[static_cast<size_t>(i)];
        taps.First = low;
        taps.Weights.assign(static_cast<size_t>(high - low + 1), 0.0);
        double total = 0.0;
        for (int j = static_cast<int>(std::floor(s - 3 * widen)); j <= s + 3 * widen; ++j) {
            const double w = Lanczos((j - s) / widen);
            taps.Weights[static_cast<size_t>(std::clamp(j, 0, pixels - 1) - low)] += w;
            total += w;
        }
        for (double& w : taps.Weights) w /= total;
    }
    return axis;
}

// The cell resized to `ratio` with the reference filter, shown with its top-left at device
// point (originX, originY): the device pixels of `rect`, as three channels.
std::vector<double> ReferenceResize(const QImage& cell, double density, double ratio,
                                    double originX, double originY, const DeviceRect& rect) {
    const auto across = ReferenceAxis(cell.width(), density, ratio, originX, rect.X, rect.Width);
    const auto down = ReferenceAxis(cell.height(), density, ratio, originY, rect.Y, rect.Height);
    const size_t rowValues = static_cast<size_t>(rect.Width) * 3;
    std::vector<double> rows(static_cast<size_t>(cell.height()) * rowValues, 0.0);
    for (int y = 0; y < cell.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        for (int x = 0; x < rect.Width; ++x) {
            double* to = &rows[y * rowValues + static_cast<size_t>(x) * 3];
            const ReferenceTaps& taps = across[static_cast<size_t>(x)];
            for (size_t k = 0; k < taps.Weights.size(); ++k) {
                const QRgb p = line[taps.First + static_cast<int>(k)];
                const double w = taps.Weights[k];
                to[0] += w * qRed(p), to[1] += w * qGreen(p), to[2] += w * qBlue(p);
            }
        }
    }
    std::vector<double> out(static_cast<size_t>(rect.Height) * rowValues, 0.0);
    for (int y = 0; y < rect.Height; ++y) {
        const ReferenceTaps& taps = down[static_cast<size_t>(y)];
        for (size_t k = 0; k < taps.Weights.size(); ++k) {
            const double* from = &rows[(taps.First + k) * rowValues];
            for (size_t v = 0; v < rowValues; ++v)
                out[y * rowValues + v] += taps.Weights[k] * from[v];
        }
    }
    return out;
}

// The PSNR of the shown device pixels of the card whose board rectangle is `card` against its
// sheet's cell resized to the ratio, inside the card's edge, at the best of sub-pixel shifts
// up to a device pixel either way.
double BestPsnr(const QImage& shown, const WindowGrid& grid, const BoardRect& card,
                const QImage& cell, double density) {
    DeviceRect inside = DevicePixelsOf(grid, card);
    inside = {inside.X + kInsideTheEdge, inside.Y + kInsideTheEdge,
              inside.Width - 2 * kInsideTheEdge, inside.Height - 2 * kInsideTheEdge};
    const double cardX = grid.OriginX + grid.Ratio * card.X;
    const double cardY = grid.OriginY + grid.Ratio * card.Y;
    double best = 0.0;
    for (double dy = -1.0; dy <= 1.0; dy += kShiftStep) {
        for (double dx = -1.0; dx <= 1.0; dx += kShiftStep) {
            const std::vector<double> reference =
                ReferenceResize(cell, density, grid.Ratio, cardX + dx, cardY + dy, inside);
            double squares = 0.0;
            for (int y = 0; y < inside.Height; ++y) {
                for (int x = 0; x < inside.Width; ++x) {
                    const QRgb p = shown.pixel(inside.X + x, inside.Y + y);
                    const double* r = &reference[(static_cast<size_t>(y) * inside.Width + x) * 3];
                    const double e[] = {qRed(p) - r[0], qGreen(p) - r[1], qBlue(p) - r[2]};
                    for (double d : e) squares += d * d;
                }
            }
            const double mse = squares / (3.0 * inside.Width * inside.Height);
            best = std::max(best, 10.0 * std::log10(255.0 * 255.0 / mse));
        }
    }
    return best;
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QtGame> game;
    double ratio = 1.0;
    int scale = 1;           // the whole scale the board is painted at
    bool oneToOne = false;   // the ratio is that scale
    bool ownSheets = false;  // and the data directory has sheets for it

    Game& g() const { return *game->g; }
    WindowGrid Grid() const { return BoardGrid(*game); }
    // Sends a pointer event at device pixel (x, y) of the window, as the window system reports
    // it: at that pixel's top-left corner, in the board widget's logical pixels.
    void SendAtDevicePixel(QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
        const WindowGrid grid = Grid();
        const QPointF at((x - grid.OriginX) / ratio, (y - grid.OriginY) / ratio);
        QMouseEvent event(type, at, game->board()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(game->board(), &event);
    }

  private slots:
    void initTestCase() {
        ratio = qApp->devicePixelRatio();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());  // set by CTest
        scale = DeviceScaleOf(ratio);
        oneToOne = ratio == scale;
        ownSheets = oneToOne && (scale == 1 || !DataPicture(SheetFor("BACK.BMP", scale)).isNull());
    }
    void init() {
        game = std::make_unique<QtGame>();
        QVERIFY(game->Start());
        QVERIFY(game->prompts.empty());
        QVERIFY(QTest::qWaitFor([this] { return !ShownWindow(game->w()).isNull(); }));
    }
    void cleanup() { game.reset(); }

    void theWindowShowsWhatTheCoreComposes() {
        QCOMPARE(g().render.DeviceScale, scale);
        QCOMPARE(game->board()->size(), QSize(g().render.BoardWidth, g().render.BoardHeight));
        game->board()->repaint();
        QVERIFY(ShowsTheComposedBoard(*game));
        // grab() paints the board as the window does, its top-left on a whole device pixel.
        const QImage grabbed = Plain(game->board()->grab().toImage());
        const DeviceRect all =
            DevicePixelsOf({ratio, 0, 0}, {0, 0, g().render.BoardWidth, g().render.BoardHeight});
        QCOMPARE(grabbed.size(), QSize(all.Width, all.Height));
        QVERIFY(grabbed == Composed(g(), {ratio, 0, 0}, all));
    }

    void theStocksBackIsAsSharpAsItsSheet() {
        const Pile& stock = g().model.Piles[StockPile];
        const BoardRect card{stock.X, stock.Y, CardWidth, CardHeight};
        const QImage shown = ShownWindow(game->w());
        const QImage back = DataPicture(SheetFor("BACK.BMP", scale));
        QVERIFY(!back.isNull());
        const QImage cell = back.copy(0, 0, CardWidth * scale, CardHeight * scale);
        if (ownSheets) {
            // One for one: exactly the sheet's device pixels.
            QVERIFY(Part(shown, DevicePixelsOf(Grid(), card)) == cell);
            return;
        }
        const double psnr = BestPsnr(shown, Grid(), card, cell, scale);
        qInfo("ratio %.2f: the stock's back scores %.1f dB against %s", ratio, psnr,
              qPrintable(SheetFor("BACK.BMP", scale)));
        QVERIFY2(psnr >= kLeastPsnr, qPrintable(QString::number(psnr)));
    }

    void theLastDeviceRowOfACardIsOnThatCard() {
        // Column 1 holds a covered face-up card and one over it, the covered one showing a
        // strip of FanStep rows.
        Pile& first = g().model.Piles[FirstColumn];
        Pile& second = g().model.Piles[FirstColumn + 1];
        first.Cards[++first.Count] = second.Cards[second.Count--];
        g().model.Deck[first.Cards[1]].Face = FaceUp;
        g().model.Deck[first.Cards[2]].Face = FaceUp;
        PaintPile(g(), FirstColumn, g().render.BoardSurface.DC);
        PaintPile(g(), FirstColumn + 1, g().render.BoardSurface.DC);
        const WindowGrid grid = Grid();
        const int x = static_cast<int>(std::lround(grid.OriginX + ratio * (first.X + 20)));
        // The covered card's last device row: its middle is above the strip's end.
        const double stripEnd = grid.OriginY + ratio * (first.Y + FanStep);
        const int last = static_cast<int>(std::ceil(stripEnd - 0.5)) - 1;
        for (const auto& [row, held] : {std::pair{last, 2}, std::pair{last + 1, 1}}) {
            SendAtDevicePixel(QEvent::MouseButtonPress, x, row, Qt::LeftButton);
            QCOMPARE(int(g().play.DragCount), held);
            SendAtDevicePixel(QEvent::MouseButtonRelease, x, row, Qt::NoButton);
            QCOMPARE(int(g().play.DragCount), 0);
            QCOMPARE(int(first.Count), 2);
            QTest::qWait(QApplication::doubleClickInterval() + 50);  // two presses, no double-click
        }
    }

    void aDraggedCardFollowsThePointerInBoardPixels() {
        const Pile& seventh = g().model.Piles[LastColumn];
        const int count = seventh.Count;
        const QPoint top(seventh.X + 10, seventh.Y + FanStep * (count - 1) + 10);
        QTest::mousePress(game->board(), Qt::LeftButton, {}, top);
        QCOMPARE(int(seventh.Count), count - 1);
        const QPoint to = top + QPoint(-30, 50);
        QMouseEvent move(QEvent::MouseMove, to, game->board()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(game->board(), &move);
        QCOMPARE(g().play.DragX - seventh.X, BoardPixelAt(to.x(), ratio, Grid().OriginX) -
                                                 BoardPixelAt(top.x(), ratio, Grid().OriginX));
        // The window shows the held card over the board where the core composes it.
        QVERIFY(ShowsTheComposedBoard(*game));
        QTest::mouseRelease(game->board(), Qt::LeftButton, {}, to);  // glides back
        QCOMPARE(int(seventh.Count), count);
        QVERIFY(!Dragging(g().play));
        QVERIFY(ShowsTheComposedBoard(*game));
    }

    void theLayoutPreviewIsPaintedAsTheBoardIs() {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            LayoutWindow* dialog = game->w()->findChild<LayoutWindow*>();
            ran = dialog != nullptr;
            if (!dialog) return;
            const QImage inside = Plain(dialog->Preview()->grab().toImage());
            // The back on the left of the preview.
            const BoardRect card{PreviewFrameWidth + PreviewWidth / 2 - CardWidth,
                                 PreviewFrameWidth + PreviewHeight / 2 - CardHeight / 2, CardWidth,
                                 CardHeight};
            const QImage cell = DataPicture(SheetFor("BACK.BMP", scale))
                                    .copy(0, 0, CardWidth * scale, CardHeight * scale);
            const WindowGrid grid{ratio, 0, 0};
            if (ownSheets) {
                QVERIFY(Part(inside, DevicePixelsOf(grid, card)) == cell);
            } else {
                QVERIFY(BestPsnr(inside, grid, card, cell, scale) >= kLeastPsnr);
            }
            dialog->reject();
        });
        game->Find<QAction>(mnuOptionsLayout)->trigger();
        QVERIFY(ran);
    }
};

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
