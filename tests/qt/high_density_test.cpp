// The real program on a screen of twice the density (QT_SCALE_FACTOR=2, set for this test): the
// board shows the device pixels of the 2x artwork 1:1, nothing smoothed; the pointer still works
// in board pixels; the layout dialog's preview is painted at the same density.
#include <QImage>
#include <QListWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "dialogs/layout_controls.h"
#include "model/piles.h"
#include "qt/layout_window.h"
#include "qt/surface_image.h"
#include "render/picture.h"
#include "support/qt_game.h"

using namespace vesk;
using vesk::test::QtGame;

namespace {

constexpr int kScale = 2;

// A picture file of the data directory in its own device pixels.
QImage DataPicture(const char* name) {
    return QImage(qEnvironmentVariable("VESK_DATA_DIR") + "/" + name)
        .convertToFormat(QImage::Format_RGB32);
}

// The w x h board pixels at (x, y) of an image of device pixels.
QImage BoardArea(const QImage& image, int x, int y, int w, int h) {
    return image.copy(x * kScale, y * kScale, w * kScale, h * kScale);
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QtGame> game;

    Game& g() const { return *game->g; }
    // What the board widget paints, in the screen's device pixels.
    QImage Screen() const {
        QImage shown = game->board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        return shown;
    }

  private slots:
    void init() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);  // QT_SCALE_FACTOR=2, set by the test's CTest
        game = std::make_unique<QtGame>();
        QVERIFY(game->Start());
        QVERIFY(game->prompts.empty());
    }
    void cleanup() { game.reset(); }

    void theBoardShowsTheDevicePixelsOfThe2xArtwork() {
        QCOMPARE(g().render.DeviceScale, kScale);
        QCOMPARE(game->board()->size(), QSize(g().render.BoardWidth, g().render.BoardHeight));

        // The screen shows the board's device pixels exactly: none smoothed, none doubled.
        const QImage shown = Screen();
        const QImage window =
            SurfaceImage(g().render.BoardSurface.DC).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(),
                 QSize(g().render.BoardWidth * kScale, g().render.BoardHeight * kScale));
        QVERIFY(shown == window.copy());

        // The stock's back is the first back of BACK@2x.BMP, pixel for pixel.
        const Pile& stock = g().model.Piles[StockPile];
        const QImage backs = DataPicture("BACK@2x.BMP");
        QCOMPARE(backs.size(), DataPicture("BACK.BMP").size() * kScale);
        QVERIFY(BoardArea(shown, stock.X, stock.Y, CardWidth, CardHeight) ==
                BoardArea(backs, 0, 0, CardWidth, CardHeight));
        // A face-up card: the face of FRONT@2x.BMP where no pip or index lies.
        const Pile& seventh = g().model.Piles[LastColumn];
        const int faceY = seventh.Y + FanStep * (seventh.Count - 1);
        const QImage fronts = DataPicture("FRONT@2x.BMP");
        QVERIFY(BoardArea(shown, seventh.X, faceY + 30, 4, 8) == BoardArea(fronts, 0, 30, 4, 8));
    }

    void thePointerWorksInBoardPixels() {
        // A click on the stock, in the widget's own (board) pixels, draws a card.
        const Pile& stock = g().model.Piles[StockPile];
        const Pile& waste = g().model.Piles[WastePile];
        QTest::mouseClick(game->board(), Qt::LeftButton, {}, QPoint(stock.X + 5, stock.Y + 5));
        QCOMPARE(int(waste.Count), 1);

        // A drag of column 7's top card follows the pointer at board places, then glides back.
        const Pile& seventh = g().model.Piles[LastColumn];
        const int count = seventh.Count;
        const QPoint top(seventh.X + 10, seventh.Y + FanStep * (count - 1) + 10);
        QTest::mousePress(game->board(), Qt::LeftButton, {}, top);
        QCOMPARE(int(seventh.Count), count - 1);
        const QPoint to = top + QPoint(-30, 50);
        QMouseEvent move(QEvent::MouseMove, to, game->board()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(game->board(), &move);
        QCOMPARE(g().play.DragX, seventh.X - 30);
        QCOMPARE(g().play.DragY, seventh.Y + FanStep * (count - 1) + 50);
        // The held card shows on the window at that board place, from FRONT@2x.BMP.
        const QImage window = Screen();
        QVERIFY(BoardArea(window, g().play.DragX, g().play.DragY + 30, 4, 8) ==
                BoardArea(DataPicture("FRONT@2x.BMP"), 0, 30, 4, 8));
        QTest::mouseRelease(game->board(), Qt::LeftButton, {}, to);
        QCOMPARE(int(seventh.Count), count);
        QVERIFY(!g().play.Dragging);
        QVERIFY(
            Screen() ==
            SurfaceImage(g().render.BoardSurface.DC).convertToFormat(QImage::Format_RGB32).copy());
    }

    void theLayoutPreviewIsPaintedAtTheSameDensity() {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            LayoutWindow* dialog = game->w()->findChild<LayoutWindow*>();
            ran = dialog != nullptr;
            if (!dialog) return;
            QImage inside =
                dialog->Preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            inside.setDevicePixelRatio(1);
            const QImage box = inside.copy(PreviewFrameWidth * kScale, PreviewFrameWidth * kScale,
                                           PreviewWidth * kScale, PreviewHeight * kScale);
            // The back on the left of the preview, from BACK@2x.BMP.
            const int backX = PreviewWidth / 2 - CardWidth;
            const int cardY = PreviewHeight / 2 - CardHeight / 2;
            QVERIFY(BoardArea(box, backX, cardY, CardWidth, CardHeight) ==
                    BoardArea(DataPicture("BACK@2x.BMP"), 0, 0, CardWidth, CardHeight));
            dialog->reject();
        });
        game->Find<QAction>(mnuOptionsLayout)->trigger();
        QVERIFY(ran);
    }
};

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
