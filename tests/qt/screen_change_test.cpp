// The real program moved between screens of device pixel ratio 1, 1.5, 2 and 3 (four offscreen
// screens, set up below before the application starts): the game follows the window's ratio to
// the whole scale it rounds up to, and a change that comes while cards are held, on the way
// between any two of the ratios, waits for the release, while the window shows the held cards
// resampled to the new ratio meanwhile. A change while the layout dialog is open waits until it
// closes. At every moment the window shows exactly what the core composes for its ratio.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "model/piles.h"
#include "qt/layout_window.h"
#include "support/qt_game.h"
#include "support/shown_pixels.h"

using namespace vesk;
using namespace vesk::test;

namespace {

// The screens and their ratios, as QT_SCREEN_SCALE_FACTORS gives them below.
struct ScreenOf {
    const char* Name;
    double Ratio;
};
const ScreenOf kScreens[] = {{"normal", 1.0}, {"half", 1.5}, {"dense", 2.0}, {"triple", 3.0}};
// Long enough for the toolkit to have noticed a change and given the game several notices.
constexpr int kSettleMs = 400;

}  // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QtGame> game;

    Game& g() const { return *game->g; }
    // Moves the window onto the screen and waits until it has that screen's ratio.
    bool MoveTo(const ScreenOf& screen) {
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->name() != QLatin1String(screen.Name)) continue;
            game->w()->move(s->geometry().topLeft() + QPoint(100, 0));
            return QTest::qWaitFor([&] { return game->w()->devicePixelRatioF() == screen.Ratio; });
        }
        return false;
    }
    // The window shows the board as the core composes it for the window's ratio.
    bool WindowShowsTheBoard() {
        return QTest::qWaitFor([this] { return ShowsTheComposedBoard(*game); });
    }
    void SendDrag(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, game->board()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(game->board(), &event);
    }

  private slots:
    void init() {
        game = std::make_unique<QtGame>();
        QVERIFY(game->Start());
        QVERIFY(MoveTo(kScreens[0]));
        QTRY_COMPARE(g().render.DeviceScale, 1);
    }
    void cleanup() { game.reset(); }

    void theGameFollowsTheWindowToEveryScreenAndBack() {
        for (int k : {1, 2, 3, 1, 0}) {
            const ScreenOf& screen = kScreens[k];
            qInfo("to %s", screen.Name);
            QVERIFY(MoveTo(screen));
            const int scale = DeviceScaleOf(screen.Ratio);
            QTRY_COMPARE(g().render.DeviceScale, scale);
            QCOMPARE(g().render.FrontsPicture.DC.Scale, scale);  // paired with its partner
            QCOMPARE(g().render.BoardSurface.DC.Scale, scale);
            QVERIFY(WindowShowsTheBoard());
            // The pointer still works in board pixels.
            const Pile& stock = g().model.Piles[StockPile];
            const int drawn = g().model.Piles[WastePile].Count;
            QTest::mouseClick(game->board(), Qt::LeftButton, {}, QPoint(stock.X + 5, stock.Y + 5));
            QCOMPARE(int(g().model.Piles[WastePile].Count), drawn + 1);
            QVERIFY(WindowShowsTheBoard());
            QTest::qWait(QApplication::doubleClickInterval() + 50);
        }
        QVERIFY(game->prompts.empty());
    }

    // Between any two of the ratios, in the middle of a drag.
    void whileCardsAreHeldTheChangeWaitsForTheRelease() {
        for (const ScreenOf& from : kScreens) {
            for (const ScreenOf& to : kScreens) {
                if (&from == &to) continue;
                qInfo("from %s to %s", from.Name, to.Name);
                QVERIFY(MoveTo(from));
                QTRY_COMPARE(g().render.DeviceScale, DeviceScaleOf(from.Ratio));
                const Pile& seventh = g().model.Piles[LastColumn];
                const int count = seventh.Count;
                const QPoint top(seventh.X + 10, seventh.Y + FanStep * (count - 1) + 10);
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                SendDrag(QEvent::MouseButtonPress, top, Qt::LeftButton);
                QCOMPARE(int(seventh.Count), count - 1);
                SendDrag(QEvent::MouseMove, top + QPoint(20, 30), Qt::LeftButton);

                QVERIFY(MoveTo(to));
                QTest::qWait(kSettleMs);
                // The held card is still painted at the old scale, and shown at the new ratio.
                QCOMPARE(g().render.DeviceScale, DeviceScaleOf(from.Ratio));
                QCOMPARE(g().play.DragCount, uint8_t{1});
                QVERIFY(WindowShowsTheBoard());
                SendDrag(QEvent::MouseMove, top + QPoint(-25, 40), Qt::LeftButton);
                QVERIFY(WindowShowsTheBoard());

                SendDrag(QEvent::MouseButtonRelease, top + QPoint(-25, 40), Qt::NoButton);
                QCOMPARE(int(seventh.Count), count);  // glided back
                QTRY_COMPARE(g().render.DeviceScale, DeviceScaleOf(to.Ratio));
                QVERIFY(WindowShowsTheBoard());
            }
        }
        QVERIFY(game->prompts.empty());
    }

    void whileTheLayoutDialogIsOpenTheChangeWaitsForItToClose() {
        int scaleWhileOpen = 0;
        QTimer::singleShot(0, [&] {
            LayoutWindow* dialog = game->w()->findChild<LayoutWindow*>();
            if (!dialog) return;
            MoveTo(kScreens[1]);
            QTest::qWait(kSettleMs);
            scaleWhileOpen = g().render.DeviceScale;
            dialog->reject();
        });
        game->Find<QAction>(mnuOptionsLayout)->trigger();
        QCOMPARE(scaleWhileOpen, 1);
        QTRY_COMPARE(g().render.DeviceScale, 2);
        QVERIFY(WindowShowsTheBoard());
    }
};

int main(int argc, char** argv) {
    // Screens side by side, of ratio 1, 1.5, 2 and 3. The list of factors holds semicolons,
    // which a test's environment list in CMake cannot.
    const QByteArray screens = qgetenv("VESK_TEST_SCREENS");
    if (screens.isEmpty()) qFatal("VESK_TEST_SCREENS names no folder of screen layouts");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens + "/four_densities.json");
    qputenv("QT_SCREEN_SCALE_FACTORS", "normal=1;half=1.5;dense=2;triple=3");
    QApplication app(argc, argv);
    ScreenChangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_change_test.moc"
