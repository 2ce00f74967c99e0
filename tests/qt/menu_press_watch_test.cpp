// Presses in an open menu as XWayland under sway delivers them after a jump of the pointer, and
// as every other server does.
#include "qt/menu_press_watch.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>
#include <vector>

using namespace vesk;

namespace {

// One mouse event of a scripted pointer: its kind, the item it lies over (1..6, or 0 for the
// menu's title in the menu bar), its time and whether Qt made it up from a touch.
struct Step {
    QEvent::Type Type;
    int Over;
    quint64 Time;
    bool FromTouch = false;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<Step>)

class MenuPressWatchTest : public QObject {
    Q_OBJECT

    QPointF At(QMenu& menu, int item) const {
        // The title in the menu bar, as far above item 2 as item 4 is below it: a move from it
        // to item 2 is the step that takes XWayland's pointer on to item 4.
        if (item == 0) return 2 * At(menu, 2) - At(menu, 4);
        return menu.mapToGlobal(QRectF(menu.actionGeometry(menu.actions()[item - 1])).center());
    }

    void Send(QMenu& menu, const Step& step) const {
        const QPointF global = At(menu, step.Over);
        const bool button = step.Type != QEvent::MouseMove;
        const Qt::MouseButtons held =
            step.Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        // A touch comes to a widget that takes no touch events as a mouse event Qt made up.
        QMouseEvent event(
            step.Type, menu.mapFromGlobal(global), global, global,
            button ? Qt::LeftButton : Qt::NoButton, held, Qt::NoModifier,
            step.FromTouch ? Qt::MouseEventSynthesizedByQt : Qt::MouseEventNotSynthesized);
        event.setTimestamp(step.Time);
        QCoreApplication::sendEvent(&menu, &event);
    }

  private slots:
    void theItemChosenIsTheOneThePointerIsOver_data() {
        QTest::addColumn<std::vector<Step>>("steps");
        QTest::addColumn<int>("chosen");
        using E = QEvent;
        // Seen from the game under sway's XWayland: the title's release lands in the menu, one
        // move to item 2, then the press one step further at item 4 with the move Qt makes to it.
        QTest::newRow("XWayland's jump by the move's own step")
            << std::vector<Step>{{E::MouseButtonRelease, 0, 100},
                                 {E::MouseMove, 2, 200},
                                 {E::MouseMove, 4, 300},
                                 {E::MouseButtonPress, 4, 300},
                                 {E::MouseButtonRelease, 4, 320}}
            << 2;
        QTest::newRow("a press where the pointer moved to")
            << std::vector<Step>{{E::MouseButtonRelease, 0, 100},
                                 {E::MouseMove, 2, 200},
                                 {E::MouseMove, 3, 250},
                                 {E::MouseButtonPress, 3, 300},
                                 {E::MouseButtonRelease, 3, 320}}
            << 3;
        QTest::newRow("a move and a press in the same millisecond")
            << std::vector<Step>{{E::MouseButtonRelease, 0, 100},
                                 {E::MouseMove, 2, 200},
                                 {E::MouseMove, 3, 300},
                                 {E::MouseButtonPress, 3, 300},
                                 {E::MouseButtonRelease, 3, 320}}
            << 3;
        QTest::newRow("a press away from the last move by another step")
            << std::vector<Step>{{E::MouseButtonRelease, 0, 100},
                                 {E::MouseMove, 2, 200},
                                 {E::MouseMove, 5, 300},
                                 {E::MouseButtonPress, 5, 300},
                                 {E::MouseButtonRelease, 5, 320}}
            << 5;
        QTest::newRow("a touch away from the last move")
            << std::vector<Step>{{E::MouseButtonRelease, 0, 100},
                                 {E::MouseMove, 2, 200},
                                 {E::MouseButtonPress, 4, 300, true},
                                 {E::MouseButtonRelease, 4, 320, true}}
            << 4;
        QTest::newRow("a press with no move before it")
            << std::vector<Step>{{E::MouseButtonPress, 5, 300}, {E::MouseButtonRelease, 5, 320}}
            << 5;
    }
    void theItemChosenIsTheOneThePointerIsOver() {
        QFETCH(std::vector<Step>, steps);
        QFETCH(int, chosen);
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* menu = new QMenu(&window);
        for (int i = 1; i <= 6; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
        MenuPressWatch::Watch(window);
        int got = 0;
        connect(menu, &QMenu::triggered, this,
                [&](QAction* a) { got = static_cast<int>(menu->actions().indexOf(a)) + 1; });
        menu->popup(window.mapToGlobal(QPoint(20, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        for (const Step& step : steps) Send(*menu, step);
        QCOMPARE(got, chosen);
    }
};

QTEST_MAIN(MenuPressWatchTest)
#include "menu_press_watch_test.moc"
