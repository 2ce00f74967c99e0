// The real program's main window, started through the game's Main, driven with synthetic input.
#include "qt/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "game.h"
#include "model/piles.h"
#include "platform/sound_player.h"
#include "play/play.h"
#include "qt/board_widget.h"
#include "qt/help_browser.h"
#include "qt/qt_toolkit.h"
#include "qt/surface_image.h"
#include "render/shown_window.h"
#include "shell/menus.h"
#include "shell/startup.h"
#include "support/qt_game.h"

using namespace vesk;

// A letter of another alphabet: Qt reports it by its upper-case code point.
constexpr auto kCyrillicZhe = static_cast<Qt::Key>(0x0416);

// Counts the paint events a widget gets while the counter lives.
class PaintCounter : public QObject {
  public:
    PaintCounter(QWidget* widget, int& count) : count_(count) { widget->installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

  private:
    int& count_;
};

class MainWindowTest : public QObject, public test::QtGame {
    Q_OBJECT

  private:
    // Every pile's cards as (suit, rank, face) from bottom to top.
    static std::vector<std::vector<int>> PileContents(const Game& game) {
        std::vector<std::vector<int>> piles;
        for (int p = 1; p <= PileCount; ++p) {
            const Pile& pile = game.model.Piles[p];
            std::vector<int> cards;
            for (int i = 1; i <= pile.Count; ++i) {
                const Card& card = game.model.Deck[pile.Cards[i]];
                cards.push_back(card.Suit * 1000 + card.Rank * 10 + card.Face);
            }
            piles.push_back(cards);
        }
        return piles;
    }

    // Opens a top-level menu by clicking it in the menu bar, as QtGame does, then closes it.
    void OpenTopMenu(const char* name) {
        QVERIFY(QtGame::OpenTopMenu(name));
        Find<QMenu>(name)->hide();
    }

    // P pauses and resumes, the phrase that hides the Debug menu works, arrows, Return and Tab
    // play, and Escape minimizes: every key sent to the window, as the keyboard's go to it. The
    // Debug menu is shown, the focus rests on the stock, and the game draws one card at a time.
    void VerifyTheGameKeysReachTheGame() {
        QWindow* window = w()->windowHandle();
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(g->shell.Paused);
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(!g->shell.Paused);
        // The phrase's letters include access keys of the menus (o, h, f was Alt+F's).
        for (char c : QByteArray("close the tools")) QTest::keyClick(window, c);
        QVERIFY(!g->settings.DebugMode);
        // Arrows, Return and Tab, which the menu bar or the focus chain would use for
        // themselves, reach the game as well.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Return, Qt::Key_Tab})
            QTest::keyClick(window, key);
        QCOMPARE(QByteArray::fromStdString(g->shell.TypedKeys), QByteArray("\x25\r\t"));
        // They play, too: the focus is shown, and Return on the stock it rests on drew a card.
        QVERIFY(g->play.Focus.Shown);
        QCOMPARE(int(g->model.Piles[WastePile].Count), 1);
        QVERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(w()->isMinimized());
    }

    // Runs `answer` on the first modal box or dialog that shows from now on.
    static void AnswerNextBox(const std::function<void(QWidget*)>& answer) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || !box->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            answer(box);
        });
        poll->start();
    }

  private slots:
    void init() {
        QFile::remove(IniFile());
        prompts.clear();
        answers.clear();
        programEnds = 0;
        QVERIFY(Start());
        QVERIFY2(prompts.empty(), "start-up asked a question");
    }

    void cleanup() { Stop(); }

    // First of the tests, so no earlier one has played a sound in this process.
    void startUpLeavesTheAudioLibrariesUnloaded() {
        QFile maps("/proc/self/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains(kSoundModuleFile));
        QVERIFY(!mapped.contains("libSDL2"));
    }

    void startsWithTitleSizeBoardAndStatusBar() {
        QCOMPARE(w()->objectName(), QString("frmMain"));
        QCOMPARE(w()->windowTitle(), QString("Talvira Solitaire 1.01"));
        QCOMPARE(w()->size(), QSize(WindowOuterWidth, WindowOuterHeight));
        QCOMPARE(w()->pos(), QPoint(tk->ScreenWidth() / 2 - WindowOuterWidth / 2, 0));
        QCOMPARE(board()->objectName(), QString("board"));
        QCOMPARE(board()->width(), WindowOuterWidth);
        QCOMPARE(QSize(g->render.BoardWidth, g->render.BoardHeight), board()->size());
        QVERIFY(board()->height() > 400);  // what menu and status bar leave

        QCOMPARE(w()->statusBar()->objectName(), QString("Status"));
        QCOMPARE(w()->StatusPanel(1)->text(), QString("Talvira Solitaire 1.01"));
        QCOMPARE(w()->StatusPanel(1)->width(), 175);
        QVERIFY(w()->StatusPanel(2)->width() <= g->render.BoardWidth - 175);
        QVERIFY(w()->StatusPanel(2)->width() >= g->render.BoardWidth - 175 - 20);
        // Both panels lie inside the window, the second trimmed by the bar's margins.
        QVERIFY(w()->StatusPanel(2)->geometry().right() < w()->statusBar()->width());
        QCOMPARE(w()->ClockTimer()->objectName(), QString("tmrUpdateTime"));
        QVERIFY(w()->ClockTimer()->isActive());
        QCOMPARE(w()->ClockTimer()->interval(), 1000);
    }

    void clockTicksIntoPanelTwo() {
        QTRY_VERIFY_WITH_TIMEOUT(w()->StatusPanel(2)->text().endsWith(" 1 s "), 3000);
        QCOMPARE(w()->StatusPanel(2)->text().size(), 16);
    }

    void menusAreBuiltFromTheTreeWithTheirNames() {
        for (const char* name :
             {mnuTopFile, mnuTopOptions, mnuTopDebug, mnuTopHelp, mnuOptionsLanguage,
              mnuOptionsSounds, mnuOptionsSoundsDefsnd, mnuOptionsRulesDraw}) {
            QVERIFY2(Find<QMenu>(name), name);
        }
        for (const char* name :
             {mnuFileNewgame, mnuFileUndo, mnuFile_Sep01, mnuFileExit, mnuOptionsLayout,
              mnuOptionsLanguageGerman, mnuOptionsSoundsPlaysounds, mnuOptionsRulesDrawThree,
              mnuDebugWin, mnuHelpHelp, mnuHelpAbout}) {
            QVERIFY2(Find<QAction>(name), name);
        }
        QVERIFY(Find<QAction>(ArrayItemName(mnuOptionsSoundsDefsndSnd, 0)));
        QVERIFY(Find<QAction>(ArrayItemName(mnuOptionsSoundsGoalsndSnd, 0)));
        QCOMPARE(Find<QMenu>(mnuTopFile)->title(), QString("&File"));
        QCOMPARE(Find<QAction>(mnuFileNewgame)->text(), QString("&New Game"));
        QCOMPARE(Find<QAction>(mnuFileUndo)->text(), QString("&Undo"));
        QVERIFY(Find<QAction>(mnuFile_Sep01)->isSeparator());
        QVERIFY(!Find<QMenu>(mnuTopDebug)->menuAction()->isVisible());

        // Items added at start-up, one per sound file, follow item 0 in order.
        QMenu* moveSounds = Find<QMenu>(mnuOptionsSoundsDefsnd);
        const QList<QAction*> items = moveSounds->actions();
        QCOMPARE(items.size(), int(g->sound.SoundCount));
        QVERIFY(items.size() >= 2);
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), ArrayItemName(mnuOptionsSoundsDefsndSnd, i));
            QCOMPARE(items[i]->text(), QString("Sound %1").arg(i + 1));
        }
    }

    // A key is held by one owner at a time, so Qt never finds two shortcuts on it: the item
    // while it is enabled (it then shows the key and tells it to screen readers), the window
    // while the item is greyed (the key runs its command whatever state the menu last showed).
    void eachKeyIsHeldByTheItemOrByTheWindowNeverBoth() {
        for (const char* name : {mnuFileNewgame, mnuFileUndo}) {
            QAction* item = Find<QAction>(name);
            auto* windowKey = Find<QShortcut>(QString(name) + "Shortcut");
            QVERIFY(windowKey);
            QCOMPARE(windowKey->key(), item->shortcut());
            for (bool enabled : {false, true, false}) {
                SetMenuEnabled(*g, name, -1, enabled);
                QCOMPARE(item->isEnabled(), enabled);
                QCOMPARE(windowKey->isEnabled(), !enabled);
            }
        }
        QCOMPARE(Find<QAction>(mnuFileNewgame)->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(Find<QAction>(mnuFileUndo)->shortcut(), QKeySequence("Ctrl+Z"));
    }

    // What a screen reader reads of a menu item: its caption without the access key's mark, and
    // its key apart from it; a look-up by the caption finds the item. The menu still shows the
    // key in its column.
    void menuItemsTellScreenReadersTheirCaptionAndTheirKey_data() {
        QTest::addColumn<QString>("language");  // the command of the language
        QTest::addColumn<QString>("newGame");
        QTest::addColumn<QString>("undo");
        QTest::newRow("English") << QString(mnuOptionsLanguageEnglish) << "New Game"
                                 << "Undo";
        QTest::newRow("German") << QString(mnuOptionsLanguageGerman) << "Neues Spiel"
                                << QString::fromUtf8("Rückgängig");
        QTest::newRow("Norwegian")
            << QString(mnuOptionsLanguageNorwegian) << "Nytt Spill" << QString::fromUtf8("Angre");
    }

    void menuItemsTellScreenReadersTheirCaptionAndTheirKey() {
        QFETCH(QString, language);
        QFETCH(QString, newGame);
        QFETCH(QString, undo);
        Find<QAction>(language)->trigger();
        QAccessibleInterface* file = QAccessible::queryAccessibleInterface(Find<QMenu>(mnuTopFile));
        QVERIFY(file);
        const auto named = [file](const QString& name) -> QAccessibleInterface* {
            for (int i = 0; i < file->childCount(); ++i) {
                if (file->child(i)->text(QAccessible::Name) == name) return file->child(i);
            }
            return nullptr;
        };
        const struct {
            QString name;
            const char* item;
            const char* key;
        } items[] = {{newGame, mnuFileNewgame, "Ctrl+N"}, {undo, mnuFileUndo, "Ctrl+Z"}};
        for (const auto& expected : items) {
            QAccessibleInterface* item = named(expected.name);
            QVERIFY2(item, qPrintable(expected.name));
            QCOMPARE(item->object(), Find<QAction>(expected.item));
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->text(QAccessible::Accelerator), QString(expected.key));
        }

        // The key's column: text right of the caption in New Game's row, none in Exit's.
        QVERIFY(QtGame::OpenTopMenu(mnuTopFile));
        QMenu* menu = Find<QMenu>(mnuTopFile);
        const QImage shown = menu->grab().toImage();
        const auto inkRightOfCaptions = [&](const char* name) {
            const QRect row = menu->actionGeometry(Find<QAction>(name));
            int ink = 0;
            for (int y = row.top(); y <= row.bottom(); ++y) {
                for (int x = row.left() + row.width() * 3 / 5; x <= row.right(); ++x) {
                    ink += qGray(shown.pixel(x, y)) < 128;
                }
            }
            return ink;
        };
        QVERIFY(inkRightOfCaptions(mnuFileNewgame) > 10);
        QCOMPARE(inkRightOfCaptions(mnuFileExit), 0);
        menu->hide();
    }

    void openingFileMenuDisablesUndoAtStart() {
        QAction* undo = Find<QAction>(mnuFileUndo);
        SetMenuEnabled(*g, mnuFileUndo, -1, true);
        QVERIFY(undo->isEnabled());
        OpenTopMenu(mnuTopFile);
        QVERIFY(!undo->isEnabled());
    }

    void checkMarksFollowTheGameNotTheClick() {
        OpenTopMenu(mnuTopOptions);
        QVERIFY(Find<QAction>(mnuOptionsRulesDrawOne)->isChecked());
        QVERIFY(!Find<QAction>(mnuOptionsRulesDrawThree)->isChecked());
        QVERIFY(Find<QAction>(mnuOptionsLanguageEnglish)->isChecked());
        QVERIFY(Find<QAction>(ArrayItemName(mnuOptionsSoundsDefsndSnd, 0))->isChecked());
        QVERIFY(!Find<QAction>(ArrayItemName(mnuOptionsSoundsDefsndSnd, 1))->isChecked());

        // Choosing the checked item would toggle a plain checkable action off; the game keeps
        // it on. Choosing Three Cards changes the rule but not the marks until the menu opens.
        Find<QAction>(mnuOptionsLanguageEnglish)->trigger();
        QVERIFY(Find<QAction>(mnuOptionsLanguageEnglish)->isChecked());
        Find<QAction>(mnuOptionsRulesDrawThree)->trigger();
        QCOMPARE(int(g->model.DrawCount), 3);
        QVERIFY(!Find<QAction>(mnuOptionsRulesDrawThree)->isChecked());
        OpenTopMenu(mnuTopOptions);
        QVERIFY(Find<QAction>(mnuOptionsRulesDrawThree)->isChecked());
        QVERIFY(!Find<QAction>(mnuOptionsRulesDrawOne)->isChecked());
    }

    void languageChangeRenamesMenusAndTitle() {
        Find<QAction>(mnuOptionsLanguageGerman)->trigger();
        QCOMPARE(Find<QMenu>(mnuTopFile)->title(), QString("&Datei"));
        QCOMPARE(Find<QAction>(mnuFileUndo)->text(), QString::fromUtf8("&Rückgängig"));
        QCOMPARE(w()->windowTitle(), QString("Talvira Patience 1.01"));
    }

    void ctrlNAsksAndOnlyYesDealsAgain() {
        const auto before = PileContents(*g);
        answers = {MsgResult::No};
        QTest::keyClick(w()->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(prompts.size(), size_t(1));
        QCOMPARE(prompts[0].Title, QString("Start New Game?"));
        QCOMPARE(prompts[0].Buttons, MsgButtons::YesNo);
        QCOMPARE(prompts[0].Icon, MsgIcon::Question);
        QVERIFY(PileContents(*g) == before);

        answers = {MsgResult::Yes};
        QTest::keyClick(w()->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(prompts.size(), size_t(2));
        QVERIFY(PileContents(*g) != before);  // a fresh shuffle
    }

    // The new-game question's buttons speak the game's language, to the eye and to screen
    // readers, and their access keys answer them.
    void newGameQuestionButtonsSpeakTheGamesLanguage_data() {
        QTest::addColumn<QString>("language");  // the command of the language
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("English") << QString(mnuOptionsLanguageEnglish)
                                 << QStringList{"&Yes", "&No"};
        QTest::newRow("German") << QString(mnuOptionsLanguageGerman) << QStringList{"&Ja", "&Nein"};
        QTest::newRow("Norwegian")
            << QString(mnuOptionsLanguageNorwegian) << QStringList{"&Ja", "&Nei"};
    }

    void newGameQuestionButtonsSpeakTheGamesLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        Find<QAction>(language)->trigger();
        QtToolkit::messagePrompt = nullptr;  // the real box
        QStringList shown, read;
        int ticksSinceKey = -1;
        QTimer answer;  // reads the box once it is up, then presses No's access key
        connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            if (ticksSinceKey >= 0) {
                // The key did nothing: answer by the button so the test goes on.
                if (++ticksSinceKey == 200) box->button(QMessageBox::No)->click();
                return;
            }
            for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No}) {
                shown << box->button(which)->text();
                read << QAccessible::queryAccessibleInterface(box->button(which))
                            ->text(QAccessible::Name);
            }
            ticksSinceKey = 0;
            QTest::keyClick(box, Qt::Key_N);  // No's access key in all three languages
        });
        answer.start(10);
        const auto deal = PileContents(*g);
        QTest::keyClick(w()->windowHandle(), Qt::Key_N, Qt::ControlModifier);  // until answered
        QCOMPARE(shown, captions);
        QCOMPARE(read, QStringList({captions[0].mid(1), captions[1].mid(1)}));
        QVERIFY(ticksSinceKey < 200);  // the access key answered
        QVERIFY(PileContents(*g) == deal);
    }

    void ctrlZUndoesEvenAfterTheFileMenuShowedUndoGreyed() {
        RevealDebugMenu();
        Find<QAction>(mnuDebugNoshuffle)->trigger();  // column 1 holds the ace of suit 0
        OpenTopMenu(mnuTopFile);
        QVERIFY(!Find<QAction>(mnuFileUndo)->isEnabled());  // nothing to undo yet
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));

        const Pile& column = g->model.Piles[FirstColumn];
        const Pile& foundation = g->model.Piles[FirstFoundation];
        QTest::mouseDClick(w()->windowHandle(), Qt::LeftButton, {},
                           OnWindow(column.X + 10, column.Y + 10));
        QCOMPARE(int(foundation.Count), 1);
        QVERIFY(!Find<QAction>(mnuFileUndo)->isEnabled());  // as the menu last showed it
        QTest::keyClick(w()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(foundation.Count), 0);
        QCOMPARE(int(column.Count), 1);
    }

    // Ctrl+N and Ctrl+Z after each way the keyboard can use the menus: both must still run
    // their commands, whatever the menu bar kept of the keyboard.
    void ctrlNAndCtrlZWorkAfterKeyboardUseOfTheMenus_data() {
        QTest::addColumn<QList<int>>("keys");  // key | modifiers, sent in order to the window
        const int alt = int(Qt::AltModifier);
        QTest::newRow("Alt+O, Escape, Escape")
            << QList<int>{Qt::Key_O | alt, Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("Alt+F, Escape, Escape")
            << QList<int>{Qt::Key_F | alt, Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("Alt+H, Right, Escape, Escape")
            << QList<int>{Qt::Key_H | alt, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("Alt+O, Escape: the menu bar keeps the focus")
            << QList<int>{Qt::Key_O | alt, Qt::Key_Escape};
        QTest::newRow("Alt alone: the menu bar takes the focus") << QList<int>{Qt::Key_Alt};
        QTest::newRow("Alt+D, Down, Return: a command chosen by keyboard")
            << QList<int>{Qt::Key_D | alt, Qt::Key_Down, Qt::Key_Return};
    }

    void ctrlNAndCtrlZWorkAfterKeyboardUseOfTheMenus() {
        QFETCH(QList<int>, keys);
        QTest::failOnWarning(QRegularExpression("Ambiguous"));
        RevealDebugMenu();
        Find<QAction>(mnuDebugNoshuffle)->trigger();  // column 1 holds the ace of suit 0
        const Pile& column = g->model.Piles[FirstColumn];
        const Pile& foundation = g->model.Piles[FirstFoundation];
        QTest::mouseDClick(w()->windowHandle(), Qt::LeftButton, {},
                           OnWindow(column.X + 10, column.Y + 10));
        QCOMPARE(int(foundation.Count), 1);

        for (int key : keys) {
            // Keys go where the application sends them: to a menu that is open, else the window.
            QWidget* popup = QApplication::activePopupWidget();
            QWidget* target = popup ? popup : w();
            QTest::keyClick(target, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        }
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // No Shuffle Game chosen by keyboard dealt anew: make the move again, without input
        // that would take the keyboard from the menu bar.
        if (foundation.Count == 0) AutoMoveToFoundation(*g, column.X + 10, column.Y + 10);
        QCOMPARE(int(foundation.Count), 1);
        prompts.clear();
        QTest::keyClick(w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(foundation.Count), 0);
        answers = {MsgResult::No};
        QTest::keyClick(w(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(prompts.size(), size_t(1));
        QCOMPARE(prompts[0].Title, QString("Start New Game?"));
    }

    // Once no menu is open, the game's own keys reach it again, whatever closed the menus. Every
    // key goes where the application routes it (to an open menu, else the focus), as a real
    // keyboard's would: a menu bar left holding the keyboard takes Escape and opens its menus on
    // the letters of their access keys.
    void gameKeysReachTheGameOnceNoMenuIsOpen_data() {
        QTest::addColumn<QList<int>>("keys");  // key | modifiers
        QTest::addColumn<bool>("clickBoard");  // then a click on the empty board
        const int alt = int(Qt::AltModifier);
        QTest::newRow("Alt, Escape") << QList<int>{Qt::Key_Alt, Qt::Key_Escape} << false;
        QTest::newRow("Alt, Alt") << QList<int>{Qt::Key_Alt, Qt::Key_Alt} << false;
        QTest::newRow("Alt+F, Escape, Escape")
            << QList<int>{Qt::Key_F | alt, Qt::Key_Escape, Qt::Key_Escape} << false;
        QTest::newRow("Alt+O, Right, Escape, Escape")
            << QList<int>{Qt::Key_O | alt, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Escape} << false;
        QTest::newRow("Alt, a click on the board") << QList<int>{Qt::Key_Alt} << true;
        QTest::newRow("Alt+F, a click on the board") << QList<int>{Qt::Key_F | alt} << true;
        QTest::newRow("Alt+D, Down, Return: a command chosen by keyboard")
            << QList<int>{Qt::Key_D | alt, Qt::Key_Down, Qt::Key_Return} << false;
    }

    void gameKeysReachTheGameOnceNoMenuIsOpen() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, clickBoard);
        QTest::failOnWarning(QRegularExpression("Ambiguous"));
        QWindow* window = w()->windowHandle();
        RevealDebugMenu();
        QVERIFY(g->settings.DebugMode);

        for (int key : keys) {
            QTest::keyClick(window, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        }
        if (clickBoard) {
            QTest::mouseClick(window, Qt::LeftButton, {}, OnWindow(20, g->render.BoardHeight - 20));
        }
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!w()->menuBar()->activeAction());  // no title lit: the menu bar is left

        VerifyTheGameKeysReachTheGame();
    }

    // A box or dialog closed by any of its ways gives the keyboard back to the window. The
    // platform here, like a bare X server, gives it to no window of the game's once the box has
    // gone: without the window asking for it, the menu bar's access keys and Ctrl+N ran nothing,
    // and the letters of Alt+D went to the game as typed keys.
    void keysReachTheGameOnceABoxOrDialogIsClosed_data() {
        QTest::addColumn<QString>("close");
        QTest::newRow("Options > Layout.. by keyboard, closed with Escape") << "Escape";
        QTest::newRow("Options > Layout.. by keyboard, closed with OK") << "OK";
        QTest::newRow("Options > Layout.. by keyboard, closed with Cancel") << "Cancel";
        QTest::newRow("the New Game question, answered No with Escape") << "question";
    }

    void keysReachTheGameOnceABoxOrDialogIsClosed() {
        QFETCH(QString, close);
        QTest::failOnWarning(QRegularExpression("Ambiguous"));
        QWindow* window = w()->windowHandle();
        RevealDebugMenu();
        if (close == "question") {
            const MessagePrompt scripted = QtToolkit::messagePrompt;
            QtToolkit::messagePrompt = nullptr;  // the real box
            AnswerNextBox(
                [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Escape); });
            QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
            QtToolkit::messagePrompt = scripted;
        } else {
            AnswerNextBox([close](QWidget* dialog) {
                if (close == "Escape") QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
                if (close == "OK") QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
                if (close == "Cancel") {
                    QTest::mouseClick(dialog->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
                }
            });
            QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);  // Layout.. is lit first
            QTest::keyClick(window, Qt::Key_Return);
        }
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(QApplication::activeWindow(), w());

        // A command chosen by keyboard: Debug > No Shuffle Game, which deals the same cards
        // whenever it runs.
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
        QVERIFY(Find<QMenu>(mnuTopDebug)->isVisible());
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return})
            QTest::keyClick(window, key);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        const auto chosen = PileContents(*g);
        Find<QAction>(mnuDebugNoshuffle)->trigger();
        QCOMPARE(PileContents(*g), chosen);
        QVERIFY(!g->play.Focus.Shown);  // the arrows went to the menu

        prompts.clear();
        answers = {MsgResult::No};
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(prompts.size(), size_t(1));
        VerifyTheGameKeysReachTheGame();
    }

    void ctrlNAndCtrlZWorkWhilePausedAndCtrlNDuringADrag() {
        QTest::failOnWarning(QRegularExpression("Ambiguous"));
        RevealDebugMenu();
        Find<QAction>(mnuDebugNoshuffle)->trigger();
        const Pile& column = g->model.Piles[FirstColumn];
        const Pile& foundation = g->model.Piles[FirstFoundation];
        QTest::mouseDClick(w()->windowHandle(), Qt::LeftButton, {},
                           OnWindow(column.X + 10, column.Y + 10));
        QCOMPARE(int(foundation.Count), 1);

        QTest::keyClick(w(), Qt::Key_P);
        QVERIFY(g->shell.Paused);
        QTest::keyClick(w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(foundation.Count), 0);
        answers = {MsgResult::No};
        QTest::keyClick(w(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(prompts.size(), size_t(1));
        QTest::keyClick(w(), Qt::Key_P);
        QVERIFY(!g->shell.Paused);

        // A card held: the question comes, and No puts the card back on its column.
        const Pile& last = g->model.Piles[LastColumn];
        const int count = last.Count;
        QTest::mousePress(w()->windowHandle(), Qt::LeftButton, {},
                          OnWindow(last.X + 10, last.Y + (count - 1) * FanStep + 10));
        QCOMPARE(int(g->play.DragCount), 1);
        answers = {MsgResult::No};
        QTest::keyClick(w(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(prompts.size(), size_t(2));
        QCOMPARE(int(g->play.DragCount), 0);
        QCOMPARE(int(last.Count), count);
    }

    void everyKeyEndsTheCelebrationAlsoOneWithoutACode() {
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {
            {Qt::Key_Shift, Qt::ShiftModifier},
            {Qt::Key_Control, Qt::ControlModifier},
            {Qt::Key_Exclam, Qt::ShiftModifier},  // a shifted digit
            {kCyrillicZhe, Qt::NoModifier},
        };
        for (const auto& k : keys) {
            g->play.AnimationDone = false;
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
            QApplication::sendEvent(board(), &press);
            QVERIFY2(g->play.AnimationDone, qPrintable(QKeySequence(k.key).toString()));
        }
        QVERIFY(!g->settings.DebugMode);
    }

    void messageBoxWithoutTitleShowsTheApplicationTitle() {
        QCOMPARE(tk->MessageBox("text", "", MsgButtons::Ok, MsgIcon::None), MsgResult::Ok);
        QCOMPARE(prompts.back().Title, QString("Talvira Solitaire"));
        QCOMPARE(prompts.back().Text, QString("text"));
    }

    void closingSavesTheSettingsAndEndsTheProgram() {
        g->settings.Language = "NO";
        QVERIFY(!QFile::exists(IniFile()));
        QVERIFY(!w()->close());  // refused: the program ends itself
        QCOMPARE(programEnds, 1);
        QVERIFY(QFile::exists(IniFile()));
        QSettings stored(IniFile(), QSettings::IniFormat);  // the desktop's own reader agrees
        const QString group = QString::fromStdString(MakeSettingsSection(LoginName()));
        QCOMPARE(stored.value(group + "/Language").toString(), QString("NO"));
        QCOMPARE(stored.value(group + "/Draw").toString(), QString("1"));
    }

    void exitMenuEndsTheProgram() {
        Find<QAction>(mnuFileExit)->trigger();
        QCOMPARE(programEnds, 1);
        QVERIFY(QFile::exists(IniFile()));
    }

    void trueDoubleClickOnStockDrawsTwice() {
        // The second press of a double-click arrives only as DblClick, which draws again
        // through the stock; a second MouseDown would have drawn a third card.
        QCOMPARE(int(g->model.DrawCount), 1);
        const Pile& stock = g->model.Piles[StockPile];
        const Pile& waste = g->model.Piles[WastePile];
        const int stockBefore = stock.Count;
        QCOMPARE(int(waste.Count), 0);
        const QPoint spot = OnWindow(stock.X + CardWidth / 2, stock.Y + CardHeight / 2);
        QTest::mouseDClick(w()->windowHandle(), Qt::LeftButton, {}, spot);
        QCOMPARE(int(waste.Count), 2);
        QCOMPARE(int(stock.Count), stockBefore - 2);
    }

    void dragOfACardGoesThroughTheGame() {
        const Pile& column = g->model.Piles[LastColumn];
        const int count = column.Count;
        const QPoint grab(column.X + CardWidth / 2, column.Y + (count - 1) * FanStep + 10);
        const QPoint target(grab.x() - 250, grab.y() + 150);  // over no pile
        const QImage before = ScreenBoard();

        QWindow* window = w()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, OnWindow(grab.x(), grab.y()));
        QVERIFY(Dragging(g->play));
        QCOMPARE(int(g->play.DragCount), 1);
        QCOMPARE(int(column.Count), count - 1);
        for (int step = 1; step <= 5; ++step) {
            const QPoint p = grab + (target - grab) * step / 5;
            QTest::mouseMove(window, OnWindow(p.x(), p.y()));
        }
        // The card is shown where the pointer holds it.
        const QImage held = ScreenBoard();
        QVERIFY(held.pixel(target) != before.pixel(target));

        QTest::mouseRelease(window, Qt::LeftButton, {}, OnWindow(target.x(), target.y()));
        QVERIFY(!Dragging(g->play));
        QCOMPARE(int(column.Count), count);  // glided back
        QCOMPARE(ScreenBoard(), before);
    }

    // A window manager applies a move some time after it is asked for: the pointer events
    // meanwhile are relative to where the window really is. The window follows the pointer's
    // travel since the press exactly, however late each move lands.
    void windowDragFollowsThePointerWhileMovesLag() {
        const QPoint press(20, g->render.BoardHeight - 20);  // empty board
        const QPoint start = w()->pos();
        const QPoint boardOnScreen = board()->mapToGlobal(QPoint(0, 0));
        auto send = [&](QEvent::Type type, QPoint local, QPoint onScreenAt, Qt::MouseButtons held) {
            // `onScreenAt`: where the window really is when the event happens.
            const QPoint global = onScreenAt - start + boardOnScreen + local;
            QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(board(), &event);
        };
        send(QEvent::MouseButtonPress, press, start, Qt::LeftButton);
        QCOMPARE(int(g->play.PressedButton), int(PressedWindowDrag));
        const QPoint step(-100, 60);
        // No move has landed yet: the pointer has gone one step, then two.
        send(QEvent::MouseMove, press + step, start, Qt::LeftButton);
        QCOMPARE(w()->pos(), start + step);
        send(QEvent::MouseMove, press + 2 * step, start, Qt::LeftButton);
        QCOMPARE(w()->pos(), start + 2 * step);
        // The first move lands; the pointer goes a third step.
        send(QEvent::MouseMove, press + 2 * step, start + step, Qt::LeftButton);
        QCOMPARE(w()->pos(), start + 3 * step);
        send(QEvent::MouseButtonRelease, press + 2 * step, start + step, Qt::NoButton);
        QVERIFY(!Dragging(g->play));
        QCOMPARE(w()->pos(), start + 3 * step);
    }

    void eachUpdateReachesTheScreenInsideALoop() {
        // A loop that processes no events, like the glide back: each update must reach the
        // screen by itself, and a marked part waits for it.
        Surface red = MakeSurface(20, 20);
        red.Fill(0xFFFF0000u);
        for (int step = 0; step < 5; ++step) {
            const int x = 10 + step * 30;
            const QRgb before = ScreenBoard().pixel(x + 10, 20);
            BitBlt(g->render.BoardSurface.DC, x, 10, 20, 20, red, 0, 0, SRCCOPY);
            MarkBoardRect(*g, x, 10, 20, 20);
            QCOMPARE(ScreenBoard().pixel(x + 10, 20), before);
            g->tk.UpdateWindow();
            QCOMPARE(ScreenBoard().pixel(x + 10, 20), qRgb(255, 0, 0));
        }
    }

    // However many rectangles an event's handler marks, the window is painted once for it.
    void oneScreenUpdatePerEvent() {
        RevealDebugMenu();
        Find<QAction>(mnuDebugNoshuffle)->trigger();  // column 1 holds the ace of suit 0
        QTest::qWait(50);                             // let the deal's paint land
        int paints = 0;
        PaintCounter counter(board(), paints);
        const Pile& column = g->model.Piles[FirstColumn];
        const Pile& foundation = g->model.Piles[FirstFoundation];
        const QImage before = ScreenBoard();
        // A right click sends the ace home: a foundation, a column strip, each of many copies.
        QTest::mouseClick(w()->windowHandle(), Qt::RightButton, {},
                          OnWindow(column.X + 10, column.Y + 10));
        QCOMPARE(int(foundation.Count), 1);
        QCOMPARE(paints, 1);
        QVERIFY(ScreenBoard() != before);
        QVERIFY(ScreenBoard() ==
                SurfaceImage(g->render.BoardSurface.DC).convertToFormat(QImage::Format_RGB32));
        // A drag: one paint for each move.
        paints = 0;
        const Pile& second = g->model.Piles[FirstColumn + 1];
        const QPoint grab(second.X + 10, second.Y + FanStep * (second.Count - 1) + 10);
        QWindow* window = w()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, OnWindow(grab.x(), grab.y()));
        const int afterPress = paints;
        QCOMPARE(afterPress, 1);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(window, OnWindow(grab.x() + 7 * step, grab.y() + 5 * step));
            QCOMPARE(paints, afterPress + step);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, OnWindow(grab.x() + 28, grab.y() + 20));
        QVERIFY(!Dragging(g->play));
    }

    void exposeWhilePausedLeavesTheBoardBlank() {
        const QPoint spot(g->model.Piles[1].X + 5, g->model.Piles[1].Y + 5);
        const QRgb shown = ScreenBoard().pixel(spot);
        QVERIFY(shown != qRgb(0, 0, 0));

        QTest::keyClick(w()->windowHandle(), Qt::Key_P);
        QVERIFY(g->shell.Paused);
        board()->update();
        QTRY_COMPARE(ScreenBoard().pixel(spot), qRgb(0, 0, 0));

        QTest::keyClick(w()->windowHandle(), Qt::Key_P);
        QVERIFY(!g->shell.Paused);
        board()->update();
        QTRY_COMPARE(ScreenBoard().pixel(spot), shown);
    }

    // The toolkit serves an uncovered part of the window from its own copy, without a paint
    // event: while paused that part must show blank all the same, and the rest stays as it was.
    void uncoveredPartWhilePausedShowsBlank() {
        const Pile& column = g->model.Piles[FirstColumn];
        const Pile& last = g->model.Piles[LastColumn];
        const QPoint covered(column.X + 5, column.Y + 5);
        const QPoint untouched(last.X + 5, last.Y + 5);
        const QImage before = ScreenBoard();
        QVERIFY(before.pixel(covered) != qRgb(0, 0, 0));

        QTest::keyClick(w()->windowHandle(), Qt::Key_P);
        QVERIFY(g->shell.Paused);
        const QRect uncovered(board()->mapTo(w(), QPoint(column.X, column.Y)), QSize(100, 100));
        QExposeEvent expose{QRegion(uncovered)};
        QApplication::sendEvent(w()->windowHandle(), &expose);
        QTRY_COMPARE(ScreenBoard().pixel(covered), qRgb(0, 0, 0));
        QCOMPARE(ScreenBoard().pixel(untouched), before.pixel(untouched));

        // Not paused, the toolkit's own copy serves: no repaint of the board is needed.
        QTest::keyClick(w()->windowHandle(), Qt::Key_P);
        board()->update();
        QTRY_COMPARE(ScreenBoard().pixel(covered), before.pixel(covered));
        QApplication::sendEvent(w()->windowHandle(), &expose);
        QCOMPARE(ScreenBoard().pixel(covered), before.pixel(covered));
    }

    // While paused, the game's own menus and boxes closing uncover what the game showed there
    // last: the board, as the command chosen there repainted it. The window system reports the
    // uncovered part after the command has run.
    void whilePausedACommandShowsTheWholeBoardWhereItsMenuOrBoxWas_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Options > Rules > Deal > Three Cards, by keyboard") << true;
        QTest::newRow("New Game, Yes in its box") << false;
    }

    void whilePausedACommandShowsTheWholeBoardWhereItsMenuOrBoxWas() {
        QFETCH(bool, byMenu);
        QWindow* window = w()->windowHandle();
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(g->shell.Paused);
        QList<QRect> covers;  // where the menus or the box were, in the window's pixels
        const auto cover = [&](const QWidget* shown) {
            covers << QRect(w()->mapFromGlobal(shown->frameGeometry().topLeft()), shown->size());
        };
        const auto deal = PileContents(*g);
        if (byMenu) {
            QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right,
                                Qt::Key_Right, Qt::Key_Down}) {
                QTest::keyClick(window, key);
            }
            for (const char* menu : {mnuTopOptions, mnuOptionsRules, mnuOptionsRulesDraw}) {
                QVERIFY2(Find<QMenu>(menu)->isVisible(), menu);
                cover(Find<QMenu>(menu));
            }
            QTest::keyClick(window, Qt::Key_Return);
            QCOMPARE(int(g->model.DrawCount), 3);
        } else {
            QtToolkit::messagePrompt = [&](QWidget* parent, const MessageRequest&) {
                QDialog box(parent);
                box.setGeometry(QRect(w()->mapToGlobal(QPoint(150, 120)), QSize(320, 140)));
                box.show();
                cover(&box);
                box.hide();
                return MsgResult::Yes;
            };
            QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
            QVERIFY(PileContents(*g) != deal);
        }
        QVERIFY(g->shell.Paused);
        QVERIFY(!QApplication::activePopupWidget());
        for (const QRect& uncovered : covers) {
            QVERIFY(board()->geometry().intersects(uncovered));
            QExposeEvent expose{QRegion(uncovered)};
            QApplication::sendEvent(window, &expose);
        }
        QCoreApplication::processEvents();
        QCOMPARE(ScreenBoard(),
                 SurfaceImage(g->render.BoardSurface.DC).convertToFormat(QImage::Format_RGB32));
    }

    // What another window uncovers while paused stays blank, also where one of the game's own
    // menus closed a while before.
    void whilePausedOtherWindowsLeaveBlankWhereTheyUncover() {
        QWindow* window = w()->windowHandle();
        // Whether the part of the board an expose names shows blank once the window has served
        // the expose.
        const auto blankAfterExpose = [&](const QRect& uncovered) {
            QExposeEvent expose{QRegion(uncovered)};
            QApplication::sendEvent(window, &expose);
            QCoreApplication::processEvents();
            const QRect part = QRect(board()->mapFrom(w(), uncovered.topLeft()), uncovered.size())
                                   .intersected(board()->rect());
            QImage blank(part.size(), QImage::Format_RGB32);
            blank.fill(Qt::black);
            return ScreenBoard().copy(part) == blank;
        };
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(g->shell.Paused);
        QWidget other;  // a window of no menu or box of the game's
        other.setGeometry(QRect(w()->mapToGlobal(QPoint(150, 120)), QSize(320, 140)));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QRect underOther(w()->mapFromGlobal(other.frameGeometry().topLeft()), other.size());
        other.hide();
        QVERIFY(blankAfterExpose(underOther));

        QVERIFY(QtGame::OpenTopMenu(mnuTopFile));
        QMenu* file = Find<QMenu>(mnuTopFile);
        const QRect underFile(w()->mapFromGlobal(file->geometry().topLeft()), file->size());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        QVERIFY(!blankAfterExpose(underFile));  // just closed: the game's own
        QTRY_VERIFY_WITH_TIMEOUT(blankAfterExpose(underFile), 5000);
    }

    // Exactly while the Debug menu is hidden, screen readers find none of its commands, and an
    // item they reached while it was shown runs nothing; its access key opens nothing either.
    void hiddenDebugMenuIsHiddenFromScreenReadersToo() {
        const QStringList debugNames = {"Debug", "Win Game", "No Shuffle Game", "Reset Settings",
                                        "Disable Debugging"};
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w()->menuBar());
        QVERIFY(bar);
        // Every interface in the menu bar's tree, by name.
        const auto tree = [bar] {
            QMap<QString, QAccessibleInterface*> found;
            std::vector<QAccessibleInterface*> pending{bar};
            while (!pending.empty()) {
                QAccessibleInterface* at = pending.back();
                pending.pop_back();
                found.insert(at->text(QAccessible::Name), at);
                for (int i = 0; i < at->childCount(); ++i) pending.push_back(at->child(i));
            }
            return found;
        };
        const auto shown = [&] {
            const auto found = tree();
            QStringList names;
            for (const QString& name : debugNames) {
                if (found.contains(name)) names << name;
            }
            return names;
        };
        QCOMPARE(shown(), QStringList());
        QWindow* window = w()->windowHandle();
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
        QVERIFY(!QApplication::activePopupWidget());

        RevealDebugMenu();
        QCOMPARE(shown(), debugNames);
        QAccessibleInterface* noShuffle = tree().value("No Shuffle Game");
        QVERIFY(noShuffle && noShuffle->actionInterface());
        const auto deal = PileContents(*g);
        for (char c : QByteArray("close the tools")) QTest::keyClick(window, c);
        QCOMPARE(shown(), QStringList());
        noShuffle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(PileContents(*g) == deal);

        // Shown again, the same item deals.
        RevealDebugMenu();
        QCOMPARE(shown(), debugNames);
        noShuffle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(PileContents(*g) != deal);

        // Hidden from inside, by its own last command chosen by keyboard.
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(window, Qt::Key_Up);  // from the first item round to the last
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(!g->settings.DebugMode);
        QCOMPARE(shown(), QStringList());
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void typedPhraseRevealsTheDebugMenu() {
        QMenu* debug = Find<QMenu>(mnuTopDebug);
        QVERIFY(!debug->menuAction()->isVisible());
        for (char c : QByteArray("xx reveal the tools")) QTest::keyClick(w()->windowHandle(), c);
        QVERIFY(debug->menuAction()->isVisible());
        QVERIFY(g->settings.DebugMode);
    }

    void f1OpensTheHelpInTheCurrentLanguage() {
        QTest::keyClick(w()->windowHandle(), Qt::Key_F1);
        QTextBrowser* help = tk->HelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->source().fileName(), QString("index.html"));

        g->settings.Language = "DE";
        tk->OpenHelp();
        QCOMPARE(help->source().fileName(), QString("index.de.html"));
        QVERIFY(!help->toPlainText().isEmpty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
