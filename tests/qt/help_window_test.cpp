// The help window of the real program: its title in each language, the keys that close it and
// where it opens.
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

#include "game.h"
#include "qt/help_browser.h"
#include "shell/menu_names.h"
#include "shell/menus.h"
#include "support/qt_game.h"

using namespace vesk;

// Runs each check against a freshly started program: init starts it before every test and every
// data row, and cleanup stops it. The checks on the live window get it through OpenHelp, which
// presses F1 in the game and hands back the help window once it is on the screen. The placement
// cases skip the window and call HelpWindowFrame with invented rectangles, since one real screen
// cannot offer all those arrangements.
class HelpWindowTest : public QObject, public test::QtGame {
    Q_OBJECT

    HelpBrowser* OpenHelp() {
        QTest::keyClick(w()->windowHandle(), Qt::Key_F1);
        HelpBrowser* help = tk->HelpWindow();
        // QVERIFY returns without a value, so it cannot be used in a function that returns a
        // pointer. Null stands for either failure, and callers verify it before use.
        if (help == nullptr || !QTest::qWaitForWindowExposed(help)) return nullptr;
        return help;
    }

  private slots:
    void init() { QVERIFY(Start()); }
    void cleanup() { Stop(); }

    void theTitleSaysItIsTheHelp_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << mnuOptionsLanguageEnglish << "Talvira Solitaire Help";
        QTest::newRow("German") << mnuOptionsLanguageGerman << "Talvira Patience Hilfe";
        QTest::newRow("Norwegian") << mnuOptionsLanguageNorwegian << "Talvira Kabal Hjelp";
    }
    void theTitleSaysItIsTheHelp() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        MenuClick(*g, language.toStdString(), -1);
        HelpBrowser* help = OpenHelp();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), title);
    }

    void escapeAndCtrlWCloseItAndLeaveTheGameAlone_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
    }
    void escapeAndCtrlWCloseItAndLeaveTheGameAlone() {
        QFETCH(QKeyCombination, keys);
        HelpBrowser* help = OpenHelp();
        QVERIFY(help);
        // An exposed window need not have the keyboard, and these keys must be tried while the
        // help has it.
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, keys.key(), keys.keyboardModifiers());
        // Closing must hide the window, not delete it: the same pointer is expected back when F1
        // opens it again.
        QTRY_VERIFY(!help->isVisible());
        // Escape minimizes the game's window when the game has the keyboard, not here.
        QVERIFY(w()->isVisible());
        QVERIFY(!w()->isMinimized());
        // It opens again.
        QCOMPARE(OpenHelp(), help);
    }

    void itOpensOverTheMiddleOfTheGameAndStaysWhereItIsPut() {
        // The test screen leaves no room beside the game's window.
        HelpBrowser* help = OpenHelp();
        QVERIFY(help);
        // center() rounds to whole pixels on both rectangles, so the limit of 2 allows one pixel
        // of rounding on each axis.
        const QPoint offset = help->frameGeometry().center() - w()->frameGeometry().center();
        QVERIFY2(
            offset.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2 off the middle").arg(offset.x()).arg(offset.y())));
        QCOMPARE(help->windowHandle()->transientParent(), w()->windowHandle());

        // Moved by the player and opened again while it is open: it stays.
        const QPoint moved = help->pos() + QPoint(-50, 40);
        help->move(moved);
        QTRY_COMPARE(help->pos(), moved);
        QCOMPARE(OpenHelp(), help);
        QCOMPARE(help->pos(), moved);
    }

    void itsPlaceBesideOrOverTheGame_data() {
        QTest::addColumn<QRect>("game");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        // The game's frame, 1 px of frame on each side and a 20 px title bar.
        const int w = 648, h = 545;
        // The help starts where the game ends: 957 + 648 = 1605. Its frame is the 640 x 480
        // content plus margins: 640 + 1 + 1 = 642 wide, 480 + 20 + 1 = 501 high.
        QTest::newRow("room on the right")
            << QRect(957, 0, w, h) << QRect(0, 0, 2560, 1440) << QRect(1605, 0, 642, 501);
        // The game ends at 636 + 648 = 1284, which leaves 1920 - 1284 = 636 of the 642 wanted.
        QTest::newRow("less room than it wants: narrowed")
            << QRect(636, 0, w, h) << QRect(0, 0, 1920, 1080) << QRect(1284, 0, 636, 501);
        QTest::newRow("room on the left only")
            << QRect(1800, 100, w, h) << QRect(0, 0, 2560, 1440) << QRect(1158, 100, 642, 501);
        QTest::newRow("kept on the screen beside a low window")
            << QRect(957, 1100, w, h) << QRect(0, 0, 2560, 1440) << QRect(1605, 939, 642, 501);
        // Centred on the game: 316 + (648 - 642) / 2 = 319 across and (545 - 501) / 2 = 22 down.
        QTest::newRow("no room: over its middle")
            << QRect(316, 0, w, h) << QRect(0, 0, 1280, 1024) << QRect(319, 22, 642, 501);
        QTest::newRow("over its middle, kept on the screen")
            << QRect(200, 500, w, h) << QRect(0, 0, 1024, 768) << QRect(203, 267, 642, 501);
    }
    void itsPlaceBesideOrOverTheGame() {
        QFETCH(QRect, game);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QCOMPARE(HelpWindowFrame(game, screen, QSize(640, 480), 480, QMargins(1, 20, 1, 1)),
                 expected);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
