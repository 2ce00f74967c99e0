// Help > About in the real window: the logo scrolls over the board until a click, a key or a
// menu ends it, and the board comes back pixel for pixel.
#include "shell/about.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "model/piles.h"
#include "support/qt_game.h"

using namespace vesk;
using vesk::test::QtGame;

namespace {

// The Qt toolkit on a copy of the data directory that has no logo: the same files, linked,
// except LOGO.BMP.
class NoLogoToolkit : public QtToolkit {
  public:
    explicit NoLogoToolkit(const QString& dir) : dir_(dir.toStdString()) {}
    std::string ProgramDirectory() override { return dir_; }

  private:
    std::string dir_;
};

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QtGame> game;
    QTemporaryDir noLogoDir;

    Game& g() const { return *game->g; }

    std::vector<std::vector<uint8_t>> Piles() const {
        std::vector<std::vector<uint8_t>> piles;
        for (int p = 1; p <= PileCount; ++p) {
            const Pile& pile = g().model.Piles[p];
            piles.emplace_back(pile.Cards.begin() + 1, pile.Cards.begin() + 1 + pile.Count);
        }
        return piles;
    }

    // Chooses Help > About; once the logo shows, `end` runs. Returns when About has ended.
    // Unless told that `end` leaves the animation running, a failed end is made up for, so the
    // test cannot hang.
    void RunAbout(const std::function<void()>& end, bool endsTheAnimation = true) {
        const QImage before = game->ScreenBoard();
        bool logoShown = false;
        bool running = false;
        bool ended = false;
        QTimer::singleShot(0, [&] {
            logoShown = QTest::qWaitFor([&] { return game->ScreenBoard() != before; }, 3000);
            running = !g().play.AnimationDone;
            end();
            ended = g().play.AnimationDone;
            if (endsTheAnimation) g().play.AnimationDone = true;
        });
        game->Find<QAction>(mnuHelpAbout)->trigger();
        QVERIFY(logoShown);
        QVERIFY(running);
        QCOMPARE(ended, endsTheAnimation);
    }

  private slots:
    void initTestCase() {
        QVERIFY(noLogoDir.isValid());
        const QDir data(QCoreApplication::applicationDirPath());
        for (const QFileInfo& entry :
             data.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.fileName().compare(kLogoFileName, Qt::CaseInsensitive) == 0) continue;
            QVERIFY(QFile::link(entry.absoluteFilePath(), noLogoDir.filePath(entry.fileName())));
        }
    }

    void init() {
        game = std::make_unique<QtGame>();
        QVERIFY(game->Start());
    }
    void cleanup() { game.reset(); }

    void aClickKeyOrMenuEndsItAndTheBoardComesBackPixelForPixel() {
        const Pile& column = g().model.Piles[LastColumn];
        const QPoint onCard = game->OnWindow(column.X + 10, column.Y + 10);
        QWindow* window = game->w()->windowHandle();
        const struct {
            const char* name;
            std::function<void()> end;
        } enders[] = {
            {"click", [&] { QTest::mouseClick(window, Qt::LeftButton, {}, onCard); }},
            {"key", [&] { QTest::keyClick(window, Qt::Key_A); }},
            {"File menu",
             [&] {
                 QVERIFY(game->OpenTopMenu(mnuTopFile));
                 game->Find<QMenu>(mnuTopFile)->hide();
             }},
        };
        for (const auto& e : enders) {
            const QImage before = game->ScreenBoard();
            const auto piles = Piles();
            RunAbout(e.end);
            QVERIFY2(game->ScreenBoard() == before, e.name);
            QVERIFY2(Piles() == piles, e.name);
            QVERIFY2(g().play.DragCount == 0 && !Dragging(g().play), e.name);
            game->w()->activateWindow();  // a menu popup took the activation
            QVERIFY(QTest::qWaitForWindowActive(game->w()));
        }
    }

    void closingTheWindowDuringItEndsTheProgramAndSavesTheSettings() {
        g().settings.Language = "DE";
        RunAbout([&] { game->w()->close(); }, false);
        // The program's end unwound the animation; nothing ended it the ordinary way.
        QCOMPARE(game->programEnds, 1);
        QVERIFY(!g().play.AnimationDone);
        QVERIFY(game->IniBytes().contains("Language=DE"));
    }

    void withoutALogoItShowsNothingAndTheNextClickIsOrdinary() {
        game->Stop();
        QVERIFY(game->Start(std::make_unique<NoLogoToolkit>(noLogoDir.path())));
        const QImage before = game->ScreenBoard();
        game->Find<QAction>(mnuHelpAbout)->trigger();
        QVERIFY(g().play.AnimationDone);
        QCOMPARE(game->ScreenBoard(), before);

        const Pile& stock = g().model.Piles[StockPile];
        const int count = stock.Count;
        QTest::mouseClick(game->w()->windowHandle(), Qt::LeftButton, {},
                          game->OnWindow(stock.X + 10, stock.Y + 10));
        QCOMPARE(int(stock.Count), count - 1);
        QVERIFY(game->ScreenBoard() != before);
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
