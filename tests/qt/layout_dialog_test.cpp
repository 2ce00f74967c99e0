// The real layout dialog over the real main window: its window, controls and captions, the
// preview, OK with the stock showing the new back, and Cancel leaving everything as it was.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "dialogs/layout_controls.h"
#include "model/piles.h"
#include "qt/layout_window.h"
#include "support/qt_game.h"

using namespace vesk;
using vesk::test::QtGame;

namespace {

// A point of the preview's inside, in the preview box's coordinates.
QPoint InPreview(int x, int y) {
    // grab() captures the preview box with its frame, so a point of the inside lies one frame
    // width further in on both axes.
    return QPoint(PreviewFrameWidth + x, PreviewFrameWidth + y);
}
// The two cards touch at the middle of the preview: the back ends at PreviewWidth / 2, which is
// where the king begins.
constexpr int kBackX = PreviewWidth / 2 - CardWidth;
constexpr int kCardY = PreviewHeight / 2 - CardHeight / 2;
constexpr int kKingX = kBackX + CardWidth;

}  // namespace

// Each test has a program of its own. The dialog is modal, so whatever is checked on it runs in a
// callback handed to OpenLayout, while the menu action is still waiting for the dialog to close. A
// failed QVERIFY or QCOMPARE in such a callback leaves only the callback; Qt still records the
// test as failed, and the lines after OpenLayout run.
class LayoutDialogTest : public QObject {
    Q_OBJECT

  private:
    // Replaced before each test. Restart keeps the same object instead, and the tests rely on its
    // settings file outlasting the stop and start.
    std::unique_ptr<QtGame> game;

    Game& g() const { return *game->g; }

    // Opens Options > Layout.. and runs `act` while the dialog is shown; a dialog that `act`
    // leaves open is then cancelled, so a failing check cannot hang the test.
    void OpenLayout(const std::function<void(LayoutWindow*)>& act) {
        bool ran = false;
        // Must be queued before the menu action, because trigger() does not return until the modal
        // dialog has closed. The timer then fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            LayoutWindow* dialog = game->w()->findChild<LayoutWindow*>();
            ran = true;
            if (!dialog) return;
            // Offscreen, the dialog does not take the activation by itself.
            QApplication::setActiveWindow(dialog);
            act(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        game->Find<QAction>(mnuOptionsLayout)->trigger();
        QVERIFY(ran);
        QVERIFY(!game->w()->findChild<LayoutWindow*>());  // gone with its dialog
    }

    // Chooses an item with the mouse, as the user does.
    static void ClickItem(QListWidget* list, int row) {
        // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and
        // not to the list around it. The row must be scrolled into view, or its centre lies
        // outside.
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

    static QColor PreviewPixel(LayoutWindow* dialog, int x, int y) {
        // grab() paints the widget afresh, so a choice made just before is seen without waiting
        // for a paint event. The image is in device pixels and InPreview in logical ones, which
        // agree at a device pixel ratio of 1.
        return dialog->Preview()->grab().toImage().pixelColor(InPreview(x, y));
    }
    QColor SheetColour(const Picture& sheet, int x, int y) const {
        // fromRgb drops the alpha of the sheet's value and gives an opaque colour, which can then
        // equal an opaque pixel read from an image.
        return QColor::fromRgb(sheet.DC.At(x, y));
    }

    void Restart() {
        game->Stop();
        QVERIFY(game->Start());
    }

  private slots:
    void init() {
        game = std::make_unique<QtGame>();
        QVERIFY(game->Start());
    }
    void cleanup() { game.reset(); }

    void isAFixedModalDialogOfTheMainWindowWithItsControlsInPlace() {
        OpenLayout([&](LayoutWindow* d) {
            QCOMPARE(d->objectName(), QString("frmDesign"));
            QVERIFY(d->isModal());
            QCOMPARE(d->parentWidget(), static_cast<QWidget*>(game->w()));
            const Qt::WindowFlags flags = d->windowFlags();
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
            const QSize size(TwipsToPixels(LayoutDialogWidth), TwipsToPixels(LayoutDialogHeight));
            // Equal minimum and maximum sizes are what make the dialog impossible to resize.
            QCOMPARE(d->minimumSize(), size);
            QCOMPARE(d->maximumSize(), size);
            const QPoint offCentre =
                d->frameGeometry().center() - game->w()->frameGeometry().center();
            // Both centres are rounded to whole pixels, so one pixel of difference on each axis is
            // accepted.
            QVERIFY2(offCentre.manhattanLength() <= 2, "not centred on the main window");

            const struct {
                const char* name;
                ControlPlace place;
            } controls[] = {
                {"lblFront", lblFrontPlace},   {"lblBack", lblBackPlace},
                {"lblBG", lblBGPlace},         {"lstFront", lstFrontPlace},
                {"lstBack", lstBackPlace},     {"lstBG", lstBGPlace},
                {"picDesign", picDesignPlace}, {"btnOK", btnOKPlace},
                {"btnCancel", btnCancelPlace},
            };
            for (const auto& c : controls) {
                // Controls are found by object name, so renaming one in the dialog fails here even
                // if its place is right.
                QWidget* control = d->findChild<QWidget*>(c.name);
                QVERIFY2(control, c.name);
                QCOMPARE(control->geometry(),
                         QRect(TwipsToPixels(c.place.Left), TwipsToPixels(c.place.Top),
                               TwipsToPixels(c.place.Width), TwipsToPixels(c.place.Height)));
            }
            // contentsRect leaves out the frame, so this is the area whose top-left corner
            // InPreview(0, 0) names.
            QCOMPARE(d->Preview()->contentsRect().size(), QSize(PreviewWidth, PreviewHeight));
            for (const char* name : {"lblFront", "btnOK", "btnCancel"}) {
                const QFont font = d->findChild<QWidget*>(name)->font();
                QVERIFY2(font.bold(), name);
                // The size has a fraction, so it is read with pointSizeF; pointSize gives whole
                // points.
                QCOMPARE(font.pointSizeF(), 8.25);
            }
        });
    }

    void captionsAndItemsSpeakTheCurrentLanguage() {
        const struct {
            const char* language;
            const char* title;
            const char* front;
            const char* back;
            const char* bg;
            const char* cancel;
            const char* firstBg;
        } cases[] = {
            {mnuOptionsLanguageEnglish, "Layout Options", "Card Front", "Card Back", "Background",
             "Cancel", "Background 1"},
            {mnuOptionsLanguageGerman, "Graphik", "Vorderseite", "Rückseite", "Hintergrund", "Nein",
             "Hintergrund 1"},
            {mnuOptionsLanguageNorwegian, "Utseende", "Forside", "Bakside", "Bakgrunn", "Avbryt",
             "Bakgrunn 1"},
        };
        for (const auto& c : cases) {
            // The language is changed while no dialog exists, so each pass checks the captions a
            // newly opened dialog is given.
            game->Find<QAction>(c.language)->trigger();
            OpenLayout([&](LayoutWindow* d) {
                QCOMPARE(d->windowTitle(), QString::fromUtf8(c.title));
                QCOMPARE(d->findChild<QLabel*>("lblFront")->text(), QString::fromUtf8(c.front));
                QCOMPARE(d->findChild<QLabel*>("lblBack")->text(), QString::fromUtf8(c.back));
                QCOMPARE(d->findChild<QLabel*>("lblBG")->text(), QString::fromUtf8(c.bg));
                QCOMPARE(d->findChild<QPushButton*>("btnOK")->text(), QString("OK"));
                QCOMPARE(d->findChild<QPushButton*>("btnCancel")->text(),
                         QString::fromUtf8(c.cancel));
                // Items are numbered from 1 while rows count from 0, so row 0 is "Background 1".
                QCOMPARE(d->List(LayoutList::Background)->item(0)->text(),
                         QString::fromUtf8(c.firstBg));
                // Every caption fits its label.
                for (const char* name : {"lblFront", "lblBack", "lblBG"}) {
                    const QLabel* label = d->findChild<QLabel*>(name);
                    QVERIFY2(
                        label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                        name);
                }
            });
        }
    }

    void opensWithTheCurrentChoicesSelectedAndPreviewed() {
        const RenderState& r = g().render;
        // Rows 0, 1 and 2 are used below, so each list needs at least three styles.
        QVERIFY(r.FrontStyleCount >= 3 && r.BackStyleCount >= 3);
        // Set straight in the render state before the dialog opens, because the dialog is expected
        // to take its starting selection from there.
        g().render.Styles.FrontStyle = 2;
        g().render.Styles.BackStyle = 1;
        OpenLayout([&](LayoutWindow* d) {
            QCOMPARE(d->List(LayoutList::Front)->count(), int(r.FrontStyleCount));
            QCOMPARE(d->List(LayoutList::Back)->count(), int(r.BackStyleCount));
            QCOMPARE(d->List(LayoutList::Front)->currentRow(), 2);
            QCOMPARE(d->List(LayoutList::Back)->currentRow(), 1);
            QCOMPARE(d->List(LayoutList::Background)->currentRow(), 0);
            // A sheet stacks its styles downwards, one card height each: back style 1 starts at
            // CardHeight, so the point 5 pixels down the card is at CardHeight + 5.
            QCOMPARE(PreviewPixel(d, kBackX + 5, kCardY + 5),
                     SheetColour(r.BacksPicture, 5, CardHeight + 5));
            // Front style 2 starts two card heights down, and the king is in the sheet's first
            // column, so x stays 1.
            QCOMPARE(PreviewPixel(d, kKingX + 1, kCardY + 30),
                     SheetColour(r.FrontsPicture, 1, 2 * CardHeight + 30));

            // Choosing another front shows it on the king at once.
            ClickItem(d->List(LayoutList::Front), 0);
            QCOMPARE(d->List(LayoutList::Front)->currentRow(), 0);
            QCOMPARE(PreviewPixel(d, kKingX + 1, kCardY + 30), SheetColour(r.FrontsPicture, 1, 30));
        });
        // The callback left the dialog open, so OpenLayout rejected it; the click on row 0 may
        // have changed the preview only.
        QCOMPARE(int(g().render.Styles.FrontStyle), 2);  // cancelled
    }

    void aStoredBackgroundWithNoItemStaysUnselectedWhenTheListTakesFocus() {
        g().settings.BackgroundIndex = 40;  // beyond the listed files, as after a gap
        OpenLayout([&](LayoutWindow* d) {
            QListWidget* list = d->List(LayoutList::Background);
            QCOMPARE(list->currentRow(), -1);
            // A Qt item view that gains focus without a current item can make its first item
            // current. If that counted as a choice, OK would replace the stored 40, so the
            // selection is checked here and the stored value after OK.
            list->setFocus(Qt::TabFocusReason);
            QVERIFY(list->hasFocus());
            QVERIFY(list->selectedItems().isEmpty());
            QTest::mouseClick(d->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        QCOMPARE(int(g().settings.BackgroundIndex), 40);
    }

    void anotherBackWithOkShowsOnTheStockAtOnceAndSurvivesARestart() {
        const Pile& stock = g().model.Piles[StockPile];
        // Copied out of the pile as plain numbers, so the point can still be used after Restart
        // has set up the game again.
        const QPoint spot(stock.X + 20, stock.Y + 30);
        QCOMPARE(int(g().render.Styles.BackStyle), 0);
        // The point is 20, 30 from the stock's corner, and style 0 is at the top of the sheet, so
        // the same numbers find it there.
        QCOMPARE(QColor(game->ScreenBoard().pixel(spot)),
                 SheetColour(g().render.BacksPicture, 20, 30));

        OpenLayout([&](LayoutWindow* d) {
            ClickItem(d->List(LayoutList::Back), 2);
            QTest::mouseClick(d->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(int(g().render.Styles.BackStyle), 2);
        // The test asks for no repaint after OK. Style 2 starts two card heights down the sheet,
        // hence 2 * CardHeight + 30.
        QCOMPARE(QColor(game->ScreenBoard().pixel(spot)),
                 SheetColour(g().render.BacksPicture, 20, 2 * CardHeight + 30));
        QVERIFY(!QFile::exists(game->IniFile()));  // saved only at shutdown

        // Leaves through the menu as a player would, so the new back reaches the settings file by
        // the normal shutdown before Restart reads it.
        game->Find<QAction>(mnuFileExit)->trigger();
        QCOMPARE(game->programEnds, 1);
        Restart();
        QCOMPARE(int(g().render.Styles.BackStyle), 2);
        QCOMPARE(QColor(game->ScreenBoard().pixel(spot)),
                 SheetColour(g().render.BacksPicture, 20, 2 * CardHeight + 30));
    }

    void cancelOrEscapeAfterTryingSeveralStylesLeaveBoardAndSettingsFileAsTheyWere() {
        // The stored styles differ from the last ones tried below (front 1 against 2, back 2
        // against 0), so a choice that leaked through Cancel would show.
        game->StoreSetting("Front", "1");
        game->StoreSetting("Deck", "2");
        Restart();
        // Read after the restart, so anything the stop or start wrote to the file is already part
        // of the reference.
        const QByteArray ini = game->IniBytes();
        QVERIFY(!ini.isEmpty());
        const QImage board = game->ScreenBoard();
        // Both ways out run in the same program, so the second pass also starts from what the
        // first cancel left behind.
        for (bool escape : {false, true}) {
            OpenLayout([&](LayoutWindow* d) {
                const QImage first = d->Preview()->grab().toImage();
                ClickItem(d->List(LayoutList::Front), 0);
                ClickItem(d->List(LayoutList::Back), 0);
                ClickItem(d->List(LayoutList::Background), 1);
                ClickItem(d->List(LayoutList::Front), 2);
                // Shows that the clicks took effect; without it, the comparisons after the dialog
                // would also pass if nothing had been chosen.
                QVERIFY(d->Preview()->grab().toImage() != first);
                if (escape) {
                    QTest::keyClick(d, Qt::Key_Escape);
                } else {
                    QTest::mouseClick(d->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
                }
                QVERIFY(!d->isVisible());
            });
            QCOMPARE(int(g().render.Styles.FrontStyle), 1);
            QCOMPARE(int(g().render.Styles.BackStyle), 2);
            QCOMPARE(int(g().settings.BackgroundIndex), 0);
            // Compared before any forced repaint, to catch a tried style that was already drawn on
            // the visible board.
            QCOMPARE(game->ScreenBoard(), board);
            game->board()->repaint();  // and nothing changed underneath either
            QCOMPARE(game->ScreenBoard(), board);
            QCOMPARE(game->IniBytes(), ini);
        }
    }
};

QTEST_MAIN(LayoutDialogTest)
#include "layout_dialog_test.moc"
