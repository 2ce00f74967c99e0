// The session's signals (SIGTERM, SIGHUP, SIGINT) end the program through its own exit path and
// save the settings, in whatever loop the game is running; in process under the test hook, and
// the real program.
#include <SDL.h>
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "qt/end_signals.h"
#include "qt/layout_window.h"
#include "qt/program_end.h"
#include "shell/menu_names.h"
#include "sound/clips.h"
#include "support/qt_game.h"

using namespace vesk;
using vesk::test::QtGame;

namespace {

// Whether the main thread of `pid` sleeps in poll, as it does in its event loop and nowhere
// else once the window is up.
bool WaitsInPoll(qint64 pid) {
#if defined(__x86_64__)
    constexpr int kPoll = 7, kPpoll = 271;
#elif defined(__aarch64__)
    constexpr int kPoll = -1, kPpoll = 73;
#else
#error "the system call numbers of poll and ppoll are needed here"
#endif
    QFile file(QString("/proc/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return false;
    bool number = false;
    const int call = file.readAll().split(' ').value(0).toInt(&number);
    return number && (call == kPoll || call == kPpoll);
}

// Waits until the program `pid` runs its event loop: a few looks in a row find it waiting.
bool WaitForEventLoop(qint64 pid) {
    int quiet = 0;
    return QTest::qWaitFor(
        [&] {
            quiet = WaitsInPoll(pid) ? quiet + 1 : 0;
            QTest::qSleep(50);
            return quiet >= 3;
        },
        20000);
}

}  // namespace

class EndSignalTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtGame> game;
    std::unique_ptr<EndSignalWatch> watch;

    Game& g() const { return *game->g; }

    bool WaitForEnd() {
        return QTest::qWaitFor([&] { return game->programEnds > 0; }, 5000);
    }

    // Chooses the menu item `item` and raises `signal` in the loop it runs. Once the program
    // has ended, whatever box or dialog is still up is closed (the real program has left by
    // then), so the test unwinds.
    void SignalDuring(const char* item, int signal) {
        QTimer::singleShot(0, [signal] { raise(signal); });
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (game->programEnds == 0) return;
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->button(QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        });
        closer.start(20);
        game->Find<QAction>(item)->trigger();
    }

  private slots:
    void init() {
        game = std::make_unique<QtGame>();
        QVERIFY(game->Start());
        watch = std::make_unique<EndSignalWatch>(*game->g);
    }
    void cleanup() {
        watch.reset();
        game.reset();
    }

    void eachSignalEndsTheProgramAndSavesTheChoices_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM (a logout)") << SIGTERM;
        QTest::newRow("SIGHUP (a closed terminal)") << SIGHUP;
        QTest::newRow("SIGINT (Ctrl+C)") << SIGINT;
    }
    void eachSignalEndsTheProgramAndSavesTheChoices() {
        QFETCH(int, signal);
        game->Find<QAction>(QtGame::ArrayItemName(mnuOptionsSoundsDefsndSnd, 2))->trigger();
        game->Find<QAction>(mnuOptionsRulesDrawThree)->trigger();
        QVERIFY(game->IniBytes().isEmpty());  // held in memory until the end
        // The sound player, loaded with the first sound, leaves the signal to the game.
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        PlaySoundClip(g().tk, g().sound, g().sound.MoveSound);
        QVERIFY(SDL_WasInit(SDL_INIT_AUDIO) != 0);  // the sound module started SDL's audio
        struct sigaction after {};
        sigaction(signal, nullptr, &after);
        QVERIFY(before.sa_handler != SIG_DFL);
        QVERIFY(after.sa_handler == before.sa_handler);

        raise(signal);
        QVERIFY(WaitForEnd());
        QCOMPARE(game->programEnds, 1);
        const QByteArray saved = game->IniBytes();
        QVERIFY2(saved.contains("OrdinaryMove=2"), saved.constData());
        QVERIFY2(saved.contains("Draw=3"), saved.constData());
    }

    void aSignalInANestedLoopEndsTheProgram_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("a modal box (New Game?)") << QString(mnuFileNewgame);
        QTest::newRow("the layout dialog") << QString(mnuOptionsLayout);
        QTest::newRow("the About screen") << QString(mnuHelpAbout);
        QTest::newRow("the win celebration") << QString(mnuDebugWin);
    }
    void aSignalInANestedLoopEndsTheProgram() {
        QFETCH(QString, item);
        QtToolkit::messagePrompt = nullptr;  // the real box, with its own loop
        bool inTheLoop = false;
        QtToolkit::endProgramHook = [&] {
            ++game->programEnds;
            inTheLoop = QApplication::activeModalWidget() != nullptr || !g().play.AnimationDone;
        };
        g().settings.Language = "DE";
        game->RevealDebugMenu();  // for Win Game
        SignalDuring(item.toLatin1().constData(), SIGTERM);
        QCOMPARE(game->programEnds, 1);
        QVERIFY(inTheLoop);
        QVERIFY(game->IniBytes().contains("Language=DE"));
    }

    void aSecondSignalWhileTheProgramEndsDoesNoHarm() {
        raise(SIGTERM);
        raise(SIGINT);
        QVERIFY(WaitForEnd());
        const QByteArray saved = game->IniBytes();
        QVERIFY(!saved.isEmpty());
        QVERIFY(QFile::remove(game->IniFile()));
        raise(SIGHUP);
        QTest::qWait(100);
        QCOMPARE(game->programEnds, 1);
        QVERIFY(!QFile::exists(game->IniFile()));  // not saved again
    }

    void aSignalBeforeStartUpReadTheSettingsEndsWithoutWritingThem() {
        watch.reset();
        game->Stop();
        game->StoreSetting("Draw", "3");
        const QByteArray stored = game->IniBytes();
        int ends = 0;
        QtToolkit::endProgramHook = [&] { ++ends; };
        QtToolkit tk;
        Game fresh(tk);
        tk.Attach(fresh);
        EndSignalWatch early(fresh);
        raise(SIGTERM);
        try {
            Main(fresh);  // its first pass of events, before the settings are read, ends it
        } catch (const ProgramEndRequest&) {
        }
        QtToolkit::endProgramHook = nullptr;
        QCOMPARE(ends, 1);
        QVERIFY(fresh.shell.SettingsSection.empty());
        QCOMPARE(game->IniBytes(), stored);
    }

    void aSignalIgnoredAtStartStaysIgnored() {
        // nohup, or a shell's background job: the player asked the game to outlive that.
        watch.reset();
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        struct sigaction old {};
        sigaction(SIGHUP, &ignore, &old);
        watch = std::make_unique<EndSignalWatch>(g());
        struct sigaction now {};
        sigaction(SIGHUP, nullptr, &now);
        const bool stillIgnored = now.sa_handler == SIG_IGN;
        raise(SIGHUP);
        QTest::qWait(100);
        watch.reset();
        sigaction(SIGHUP, &old, nullptr);
        QVERIFY(stillIgnored);
        QCOMPARE(game->programEnds, 0);
    }

    void theRealProgramEndsNormallyAndSavesTheSettings_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("times");
        QTest::newRow("SIGTERM") << SIGTERM << 1;
        QTest::newRow("SIGHUP") << SIGHUP << 1;
        QTest::newRow("SIGINT") << SIGINT << 1;
        QTest::newRow("SIGTERM twice") << SIGTERM << 2;
    }
    void theRealProgramEndsNormallyAndSavesTheSettings() {
        QFETCH(int, signal);
        QFETCH(int, times);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ini = dir.path() + "/config/VeskSol/VeskSol.ini";
        {
            // An earlier run's choice, and no other key: the end writes all of them.
            QSettings earlier(ini, QSettings::IniFormat);
            earlier.setValue(QString::fromStdString(MakeSettingsSection(LoginName())) + "/Draw",
                             "3");
        }
        QVERIFY(QDir().mkpath(dir.path() + "/home"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path() + "/home");
        env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        env.remove("QT_QPA_PLATFORM");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(qEnvironmentVariable("VESK_DATA_DIR") + "/vesksol",
                      {"-platform", "offscreen"});
        QVERIFY(program.waitForStarted());
        QVERIFY2(WaitForEventLoop(program.processId()), "the program never came to its event loop");
        for (int i = 0; i < times; ++i) kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QFile saved(ini);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY2(bytes.contains("Draw=3") && bytes.contains("Version=Release"), bytes.constData());
    }
};

QTEST_MAIN(EndSignalTest)
#include "end_signal_test.moc"
