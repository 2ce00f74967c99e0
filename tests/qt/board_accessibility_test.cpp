// The real window played with keys and read as a screen reader reads it: the board's accessible
// children (the piles, their visible cards, the status), their names in the three languages, the
// accessible focus following the keys, and the focus ring on the window.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

#include "game.h"
#include "model/piles.h"
#include "play/keyboard_play.h"
#include "qt/board_widget.h"
#include "render/board_painter.h"
#include "render/focus_ring.h"
#include "shell/board_view.h"
#include "shell/menus.h"
#include "support/qt_game.h"

using namespace vesk;

namespace {

constexpr int kStockIndex = 0, kWasteIndex = 1, kFirstColumnIndex = 6;
constexpr int kStatusIndex = PileCount;

QString Name(QAccessibleInterface* item) {
    return item ? item->text(QAccessible::Name) : QString("<none>");
}

}  // namespace

class BoardAccessibilityTest : public QObject, public test::QtGame {
    Q_OBJECT

    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(board()); }
    void Key(Qt::Key key) { QTest::keyClick(w()->windowHandle(), key); }
    // The deck index of a column's card, bottom first from 1.
    uint8_t CardIn(int column, int slot) { return g->model.Piles[column].Cards[slot]; }

  private slots:
    void init() { QVERIFY(Start()); }
    void cleanup() { Stop(); }

    void theBoardHasThePilesAndEachTheCardsAPlayerSees() {
        QAccessibleInterface* b = Board();
        QVERIFY(b);
        QCOMPARE(b->role(), QAccessible::Pane);
        QCOMPARE(Name(b), QString("Card table"));
        QCOMPARE(b->childCount(), PileCount + 1);
        QCOMPARE(Name(b->child(kStockIndex)), QString("Stock, 24 cards"));
        QCOMPARE(b->child(kStockIndex)->role(), QAccessible::List);
        QCOMPARE(Name(b->child(kWasteIndex)), QString("Waste, empty"));
        QCOMPARE(Name(b->child(kFirstColumnIndex - 1)), QString("Foundation of Clubs, empty"));
        QCOMPARE(b->child(kStatusIndex)->role(), QAccessible::Notification);
        QCOMPARE(Name(b->child(kStatusIndex)), QString("New game dealt"));

        // Column 7: six backs, then its top card by name; the parents and indices agree.
        QAccessibleInterface* seventh = b->child(kFirstColumnIndex + 6);
        QCOMPARE(Name(seventh), QString("Column 7, 7 cards, 6 face down"));
        QCOMPARE(seventh->childCount(), 7);
        QCOMPARE(Name(seventh->child(0)), QString("face down"));
        QCOMPARE(Name(seventh->child(6)), QString::fromStdString(CardName(*g, CardIn(7, 7))));
        QCOMPARE(seventh->child(6)->role(), QAccessible::ListItem);
        QCOMPARE(seventh->child(6)->parent(), seventh);
        QCOMPARE(seventh->indexOfChild(seventh->child(6)), 6);
        QCOMPARE(b->indexOfChild(seventh), kFirstColumnIndex + 6);
        QCOMPARE(seventh->parent(), b);

        // Where they are on the screen: a covered card by its strip, the top card whole.
        const Pile& column = g->model.Piles[LastColumn];
        const QPoint corner = board()->mapToGlobal(QPoint(column.X, column.Y));
        QCOMPARE(seventh->child(0)->rect(), QRect(corner, QSize(CardWidth, FanStep)));
        QCOMPARE(seventh->child(6)->rect().height(), CardHeight);
        const QPoint onTop = seventh->child(6)->rect().center();
        QCOMPARE(b->childAt(onTop.x(), onTop.y()), seventh);
        QCOMPARE(seventh->childAt(onTop.x(), onTop.y()), seventh->child(6));
    }

    void namesSpeakTheGamesLanguage_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("clubs");
        QTest::addColumn<QString>("faceDown");
        QTest::newRow("German") << QString(mnuOptionsLanguageGerman) << "Spielfeld"
                                << "Nachziehstapel, 24 Karten"
                                << "Zielstapel Kreuz, leer"
                                << "verdeckt";
        QTest::newRow("Norwegian")
            << QString(mnuOptionsLanguageNorwegian) << "Spillebrett"
            << "Trekkbunke, 24 kort" << QString::fromUtf8("Målbunke for kløver, tom")
            << "med forsiden ned";
        QTest::newRow("English") << QString(mnuOptionsLanguageEnglish) << "Card table"
                                 << "Stock, 24 cards"
                                 << "Foundation of Clubs, empty"
                                 << "face down";
    }
    void namesSpeakTheGamesLanguage() {
        QFETCH(QString, item);
        QFETCH(QString, board);
        QFETCH(QString, stock);
        QFETCH(QString, clubs);
        QFETCH(QString, faceDown);
        Find<QAction>(item)->trigger();
        QAccessibleInterface* b = Board();
        QCOMPARE(Name(b), board);
        QCOMPARE(Name(b->child(kStockIndex)), stock);
        QCOMPARE(Name(b->child(kFirstColumnIndex - 1)), clubs);
        QCOMPARE(Name(b->child(kFirstColumnIndex + 1)->child(0)), faceDown);
        // A face-up card, as the string table of that language names it.
        QCOMPARE(Name(b->child(kFirstColumnIndex)->child(0)),
                 QString::fromStdString(CardName(*g, CardIn(1, 1))));
        QVERIFY(!Name(b->child(kFirstColumnIndex)->child(0)).isEmpty());
    }

    void theAccessibleFocusFollowsTheKeys() {
        QAccessibleInterface* b = Board();
        QVERIFY(board()->hasFocus());
        QCOMPARE(b->focusChild(), b->child(kStockIndex));
        QVERIFY(b->child(kStockIndex)->state().focused);

        Key(Qt::Key_Right);
        QCOMPARE(b->focusChild(), b->child(kWasteIndex));
        QVERIFY(b->child(kWasteIndex)->state().focused);
        QVERIFY(!b->child(kStockIndex)->state().focused);

        // Down to column 1, on its one card; then column 4, its top card.
        Key(Qt::Key_Down);
        QAccessibleInterface* first = b->child(kFirstColumnIndex);
        QCOMPARE(b->focusChild(), first->child(0));
        QVERIFY(first->child(0)->state().focused);
        for (int k = 0; k < 3; ++k) Key(Qt::Key_Right);
        QAccessibleInterface* fourth = b->child(kFirstColumnIndex + 3);
        QCOMPARE(b->focusChild(), fourth->child(3));
        QCOMPARE(Name(b->focusChild()), QString::fromStdString(CardName(*g, CardIn(4, 4))));
    }

    void whatHappensIsToldByTheStatus() {
        QAccessibleInterface* status = Board()->child(kStatusIndex);
        Key(Qt::Key_Return);  // the stock draws
        const uint8_t drawn = g->model.Piles[WastePile].Top();
        QCOMPARE(Name(status), QString::fromStdString("Drew " + CardName(*g, drawn)));
        QVERIFY(!status->state().invisible);
        QCOMPARE(Name(Board()->child(kWasteIndex)),
                 QString::fromStdString("Waste, 1 card, " + CardName(*g, drawn) + " on top"));
    }

    void keysPlayThroughTheWindowAndTheRingIsOnScreen() {
        // The unshuffled deal: column 2 ends in the three of hearts, column 7 in the two of
        // spades. The debug menu shows once its phrase is typed.
        for (char c : QByteArray("reveal the tools")) QTest::keyClick(w()->windowHandle(), c);
        Find<QAction>(mnuDebugNoshuffle)->trigger();
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                            Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}) {
            Key(key);
        }
        QVERIFY(KeysHoldCards(*g));
        // Return held down repeats: the repeats leave the cards lifted.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(board(), &repeat);
        QVERIFY(KeysHoldCards(*g));
        for (int k = 0; k < 5; ++k) Key(Qt::Key_Left);
        QCOMPARE(int(g->play.Focus.Pile), 2);
        // The ring marks where the card would go, under column 2's three.
        const Pile& second = g->model.Piles[2];
        const int d = FocusRingDarkLine, m = FocusRingMargin;
        const QPoint bright(second.X - m + d, second.Y + 2 * FanStep - m + d);
        QCOMPARE(ScreenBoard().pixel(bright), QColor(QRgb(FocusRingBright)).rgb());
        Key(Qt::Key_Return);
        QCOMPARE(int(second.Count), 3);
        QCOMPARE(int(g->model.Deck[second.Top()].Rank), 2);
        QCOMPARE(int(g->play.UndoMove.FromPile), LastColumn);
        QCOMPARE(Name(Board()->child(kStatusIndex)), QString("Two of Spades to Column 2"));

        // Tab is a key like any other: it reaches the game, and the board keeps the focus.
        Key(Qt::Key_Tab);
        QCOMPARE(g->shell.TypedKeys.back(), '\t');
        QVERIFY(board()->hasFocus());

        // A mouse press on the bare board hides the ring.
        QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(20, g->render.BoardHeight - 10));
        QVERIFY(ScreenBoard().pixel(bright) != QColor(QRgb(FocusRingBright)).rgb());
    }
};

QTEST_MAIN(BoardAccessibilityTest)
#include "board_accessibility_test.moc"
