// The real program moved between a screen of normal density and one of twice it (two offscreen
// screens, set up below before the application starts): the game follows the window's scale,
// and a change that comes while cards are held or the layout dialog is open waits until then.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "model/piles.h"
#include "qt/layout_window.h"
#include "qt/surface_image.h"
#include "support/qt_game.h"

using namespace vesk;
using vesk::test::QtGame;

namespace {

// Where the window goes on each screen (the second starts at x 1024).
const QPoint kOnNormal(100, 0);
const QPoint kOnDense(1200, 0);
// Long enough for the toolkit to have noticed a change and given the game several notices.
constexpr int kSettleMs = 400;

}  // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QtGame> game;

    Game& g() const { return *game->g; }
    void MoveTo(const QPoint& at) { game->w()->move(at); }
    // The board widget paints exactly the board's device pixels.
    void ExpectWindowShown() {
        QImage shown = game->board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        const QImage window =
            SurfaceImage(g().render.BoardSurface.DC).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), window.size());
        QVERIFY(shown == window.copy());
    }

  private slots:
    void init() {
        game = std::make_unique<QtGame>();
        QVERIFY(game->Start());
        MoveTo(kOnNormal);
        QTRY_COMPARE(game->w()->devicePixelRatioF(), 1.0);
        QCOMPARE(g().render.DeviceScale, 1);
    }
    void cleanup() { game.reset(); }

    void theGameFollowsTheWindowToAnotherScreenAndBack() {
        MoveTo(kOnDense);
        QTRY_COMPARE(g().render.DeviceScale, 2);
        QCOMPARE(g().render.FrontsPicture.DC.Scale, 2);  // paired with FRONT@2x.BMP
        QCOMPARE(g().render.BoardSurface.DC.Scale, 2);
        ExpectWindowShown();
        // The pointer still works in board pixels.
        const Pile& stock = g().model.Piles[StockPile];
        QTest::mouseClick(game->board(), Qt::LeftButton, {}, QPoint(stock.X + 5, stock.Y + 5));
        QCOMPARE(int(g().model.Piles[WastePile].Count), 1);

        MoveTo(kOnNormal);
        QTRY_COMPARE(g().render.DeviceScale, 1);
        QCOMPARE(g().render.FrontsPicture.DC.Scale, 1);
        ExpectWindowShown();
        QVERIFY(game->prompts.empty());
    }

    void whileCardsAreHeldTheChangeWaitsForTheRelease() {
        const Pile& seventh = g().model.Piles[LastColumn];
        const int count = seventh.Count;
        const QPoint top(seventh.X + 10, seventh.Y + FanStep * (count - 1) + 10);
        QTest::mousePress(game->board(), Qt::LeftButton, {}, top);
        QCOMPARE(int(seventh.Count), count - 1);
        MoveTo(kOnDense);
        QTRY_COMPARE(game->w()->devicePixelRatioF(), 2.0);
        QTest::qWait(kSettleMs);
        QCOMPARE(g().render.DeviceScale, 1);  // the held card is still drawn at scale 1
        QCOMPARE(g().play.DragCount, uint8_t{1});

        QTest::mouseRelease(game->board(), Qt::LeftButton, {}, top);
        QCOMPARE(int(seventh.Count), count);
        QTRY_COMPARE(g().render.DeviceScale, 2);
        ExpectWindowShown();
    }

    void whileTheLayoutDialogIsOpenTheChangeWaitsForItToClose() {
        int scaleWhileOpen = 0;
        QTimer::singleShot(0, [&] {
            LayoutWindow* dialog = game->w()->findChild<LayoutWindow*>();
            if (!dialog) return;
            MoveTo(kOnDense);
            QTest::qWait(kSettleMs);
            scaleWhileOpen = g().render.DeviceScale;
            dialog->reject();
        });
        game->Find<QAction>(mnuOptionsLayout)->trigger();
        QCOMPARE(scaleWhileOpen, 1);
        QTRY_COMPARE(g().render.DeviceScale, 2);
        ExpectWindowShown();
    }
};

int main(int argc, char** argv) {
    // Two screens side by side, the second of twice the density. The list of factors holds a
    // semicolon, which a test's environment list in CMake cannot.
    const QByteArray screens = qgetenv("VESK_TEST_SCREENS");
    if (screens.isEmpty()) qFatal("VESK_TEST_SCREENS names no folder of screen layouts");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens + "/normal_and_dense.json");
    qputenv("QT_SCREEN_SCALE_FACTORS", "normal=1;dense=2");
    QApplication app(argc, argv);
    ScreenChangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_change_test.moc"
