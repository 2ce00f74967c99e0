// The settings file: links, things that are not files, failed saves, damaged content, and the
// desktop settings library's own form of the file.
#include "qt/settings_store.h"

#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "game.h"
#include "qt/qt_toolkit.h"
#include "shell/settings.h"
#include "support/environment_value.h"

using namespace vesk;
using vesk::test::EnvironmentValue;

namespace {

// The store turns this name into both the folder and the file, VeskSol/VeskSol.ini, so it has to
// agree with Folder() and File() below.
constexpr const char* kApp = "VeskSol";
// Has to match the [tester] heading in the file contents below. Under another name the reads would
// find no values and give their defaults.
constexpr const char* kSection = "tester";
// Front is 2 here while the tests save 3, so a save that got through, even in part, shows in the
// content.
const QByteArray kGoodFile = "[tester]\nFront=2\nDeck=1\n";

// Gives a marker instead of empty bytes on failure, so a file that cannot be opened is not
// mistaken for an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What lies at a path, links not followed: its type bits and, for a link, where it points.
QString Kind(const QString& path) {
    // lstat looks at the link itself. A pipe gives "10000", a folder "40000", a link "120000 -> "
    // and its target. A path with nothing there gives "nothing", which lets a test see that a save
    // created no file.
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0) return "nothing";
    QString kind = QString::number(st.st_mode & S_IFMT, 8);
    if (S_ISLNK(st.st_mode)) kind += " -> " + QFileInfo(path).symLinkTarget();
    return kind;
}

// A small tmpfs mounted for the test and taken away afterwards; needs the right to mount.
struct TinyFileSystem {
    QString path;
    bool mounted = false;
    // A refused mount is no error here: the folder stays an ordinary one and `mounted` stays
    // false, which the tests check to choose another way or to skip.
    TinyFileSystem(const QString& where, const char* options) : path(where) {
        QDir().mkpath(where);
        mounted = mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0, options) == 0;
    }
    bool MakeReadOnly() {
        // A remount changes the flags of the file system already there and keeps its files, so the
        // good file has to be written before this call.
        return mount(nullptr, QFile::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                     nullptr) == 0;
    }
    ~TinyFileSystem() {
        // Detaching works even while something in it is still open. It has to be gone before
        // cleanup() deletes the temporary folder, and it is: the tests hold this object as a
        // local, destroyed even when a check returns early.
        if (mounted) umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
};

}  // namespace

// Each test, and each row of a test with data, runs between its own init() and cleanup(). It gets
// a fresh folder, so no settings file carries over from one to the next.
class SettingsStoreTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir;

    // Put together by hand, not asked of SettingsStore::FilePath, so a store that looked in
    // another place would fail the tests.
    QString Folder() const { return dir->path() + "/VeskSol"; }
    QString File() const { return Folder() + "/VeskSol.ini"; }

    // Writes one value and saves; returns what went wrong, or "".
    static std::string SaveOneValue() {
        SettingsStore store;
        store.Write(kApp, kSection, "Front", "3");
        return store.Sync();
    }

    // The save failed, and the last good file is still there, whole, with nothing beside it.
    void ExpectLastGoodFileKept(const std::string& problem) {
        // A failed check returns from this helper alone, not from the test that called it, so the
        // caller's tidying up still runs.
        QVERIFY2(!problem.empty(), "the save reported success");
        QCOMPARE(Contents(File()), kGoodFile);
        // Hidden files are listed too, so a temporary file left behind under a dotted name is
        // found. The filter passes over files of the test's own, such as the filler on the full
        // disk.
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).filter("VeskSol"),
                 QStringList({"VeskSol.ini"}));
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // The store finds its file through this variable, so it has to be set before a test
        // creates one. Without it the tests would work on the real settings of whoever runs them.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->path()));
        QVERIFY(QDir().mkpath(Folder()));
    }
    void cleanup() { dir.reset(); }

    void theFileIsWhereTheXdgRulesPutIt_data() {
        // An environment variable's value, or unset.
        using Value = std::optional<std::string>;
        QTest::addColumn<Value>("home");
        QTest::addColumn<Value>("configHome");
        // The columns are std::string and not QString, which would not keep bytes that are invalid
        // UTF-8.
        QTest::addColumn<std::string>("folder");
        // The expected home comes from the user database, not from HOME, because the last three
        // rows are about a HOME that is unset, empty or relative.
        const passwd* account = getpwuid(geteuid());
        QVERIFY(account != nullptr);
        const std::string accountHome = account->pw_dir;
        const std::string rawHome = "/tmp/h\xFF\xFEme";  // not valid UTF-8: kept byte for byte
        const Value unset;
        QTest::newRow("config home set")
            << Value("/home/p") << Value("/cfg/x") << std::string("/cfg/x");
        // By the XDG rules a path that is not absolute counts as unset, so "cfg" gives way to
        // /home/p/.config.
        QTest::newRow("config home relative: ignored")
            << Value("/home/p") << Value("cfg") << std::string("/home/p/.config");
        QTest::newRow("config home empty")
            << Value("/home/p") << Value("") << std::string("/home/p/.config");
        QTest::newRow("config home unset")
            << Value("/home/p") << unset << std::string("/home/p/.config");
        QTest::newRow("home of raw bytes") << Value(rawHome) << unset << rawHome + "/.config";
        QTest::newRow("config home of raw bytes") << Value("/home/p") << Value(rawHome) << rawHome;
        QTest::newRow("home unset: the account's") << unset << unset << accountHome + "/.config";
        QTest::newRow("home empty: the account's")
            << Value("") << unset << accountHome + "/.config";
        QTest::newRow("home relative: the account's")
            << Value("p") << unset << accountHome + "/.config";
    }
    void theFileIsWhereTheXdgRulesPutIt() {
        QFETCH(std::optional<std::string>, home);
        QFETCH(std::optional<std::string>, configHome);
        QFETCH(std::string, folder);
        const EnvironmentValue homeValue("HOME", home);
        const EnvironmentValue configHomeValue("XDG_CONFIG_HOME", configHome);
        // The text of the path is compared, byte for byte, so folders such as /cfg/x need not
        // exist.
        const std::string path = SettingsStore::FilePath(kApp);
        QVERIFY2(path == folder + "/VeskSol/VeskSol.ini", path.c_str());
    }

    void aLinkToARegularFileIsSavedThroughAndKept() {
        const QString real = dir->path() + "/elsewhere.ini";
        QVERIFY(Put(real, kGoodFile));
        QVERIFY(QFile::link(real, File()));
        SettingsStore store;
        QCOMPARE(store.Read(kApp, kSection, "Front", "0"), std::string("2"));
        store.Write(kApp, kSection, "Front", "3");
        QCOMPARE(store.Sync(), std::string());
        // A save that renamed a new file over the path would leave a regular file here and the old
        // Front=2 in the real one.
        QVERIFY(QFileInfo(File()).isSymLink());
        QCOMPARE(QFileInfo(File()).symLinkTarget(), real);
        QVERIFY(Contents(real).contains("Front=3"));
        // Deck was not written in this test: a save has to carry over the values it was not asked
        // to change.
        QVERIFY(Contents(real).contains("Deck=1"));
    }

    void whatIsNotARegularFileIsNeitherReadNorReplaced_data() {
        QTest::addColumn<QString>("made");
        // The names are also the instructions: the test takes the start to decide on a link and
        // the end to decide what to make. "link to nothing" matches none of the endings, so its
        // target stays missing.
        for (const char* made : {"pipe", "folder", "device", "link to a pipe", "link to a folder",
                                 "link to a device", "link to nothing"}) {
            QTest::newRow(made) << QString(made);
        }
    }
    void whatIsNotARegularFileIsNeitherReadNorReplaced() {
        QFETCH(QString, made);
        const QString other = dir->path() + "/other";
        // For "link to a pipe" the pipe is made at `other` and File() links to it; for "pipe" it
        // is made at File() itself and `other` stays "nothing".
        const QString target = made.startsWith("link") ? other : File();
        const QByteArray name = QFile::encodeName(target);
        if (made.endsWith("pipe")) QCOMPARE(mkfifo(name.constData(), 0600), 0);
        if (made.endsWith("folder")) QVERIFY(QDir().mkpath(target));
        if (made.endsWith("device")) {
            // A device node of our own (the null device's numbers), never a system one.
            if (mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
                QSKIP("no right to make a device node here");
            }
        }
        if (made.startsWith("link")) QVERIFY(QFile::link(other, File()));
        const QString before = Kind(File()), targetBefore = Kind(other);

        SettingsStore store;
        // A plain open of a pipe for reading waits for a writer, and there is none, so a store
        // that tried it would hang the test here.
        QCOMPARE(store.Read(kApp, kSection, "Front", "0"), std::string("0"));  // never blocks
        store.Write(kApp, kSection, "Front", "3");
        QVERIFY(!store.Sync().empty());
        // Replacing the pipe would turn "10000" into the "100000" of a regular file. Writing
        // through the link to nothing would turn the target's "nothing" into the same.
        QCOMPARE(Kind(File()), before);
        QCOMPARE(Kind(other), targetBefore);
    }

    void aFileWhereTheFolderShouldBeFailsTheSaveAndStaysWhole() {
        // init() made this folder; it has to go before a file can take its name.
        QVERIFY(QDir(Folder()).removeRecursively());
        QVERIFY(Put(Folder(), "not a folder"));
        QVERIFY(!SaveOneValue().empty());
        QCOMPARE(Contents(Folder()), QByteArray("not a folder"));
    }

    void anUnwritableFolderKeepsTheLastGoodFile() {
        std::unique_ptr<TinyFileSystem> readOnly;
        if (geteuid() == 0) {
            // Root writes into any folder whatever its permission bits say: use a read-only
            // file system instead.
            readOnly = std::make_unique<TinyFileSystem>(Folder(), "size=64k");
            if (!readOnly->mounted) QSKIP("running as root without the right to mount");
            // Written after the mount, which hides whatever the folder held before, and before the
            // file system becomes read-only.
            QVERIFY(Put(File(), kGoodFile));
            QVERIFY(readOnly->MakeReadOnly());
        } else {
            QVERIFY(Put(File(), kGoodFile));
            // Without write permission on the folder no file can be created or renamed in it. The
            // good file itself stays writable, so a store that wrote straight into it would be
            // caught by the content check.
            QVERIFY(QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner));
        }
        ExpectLastGoodFileKept(SaveOneValue());
        // The temporary folder cannot be emptied by an ordinary user until the permission is back.
        // On the read-only mount this call fails, which does no harm.
        QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void aFullDiskKeepsTheLastGoodFile() {
        // A tiny file system filled to the last byte where one can be mounted; elsewhere a limit
        // on the size of files written fails the write the same way.
        TinyFileSystem disk(Folder(), "size=64k");
        QVERIFY(Put(File(), kGoodFile));
        struct rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        // The default action of this signal ends the process. Ignored, it lets a write beyond the
        // limit fail with an error the store can report.
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        if (disk.mounted) {
            QFile filler(Folder() + "/filler");
            // Unbuffered, so that write() itself reports the full disk; a buffer would accept the
            // block and hide it.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
        } else {
            struct rlimit tiny = saved;
            // The heading [tester] alone takes 8 bytes, so no complete settings file fits. Only
            // the soft limit is lowered, which lets a process without privileges raise it again.
            tiny.rlim_cur = 8;  // bytes
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        }
        const std::string problem = SaveOneValue();
        // Restored before the checks, which may write to a log file. The limit goes back first and
        // the signal second, so no write meets the small limit with the deadly default in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
        ExpectLastGoodFileKept(problem);
    }

    void damagedContentStartsTheGameWithDefaultsForWhatCannotBeRead_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("draw");
        // The length is given because the first byte is zero: taken as a C string, the content
        // would be empty. The expected 0, 0 and 1 are the game's defaults.
        QTest::newRow("binary garbage")
            << QByteArray("\x00\xff\x7f[\x01=\xfe\n\x80\x81", 10) << 0 << 0 << 1;
        QTest::newRow("cut in a key")
            << QByteArray("[tester]\nFront=2\nDeck=1\nDra") << 2 << 1 << 1;
        QTest::newRow("cut in a value") << QByteArray("[tester]\nFront=2\nDraw=") << 2 << 0 << 1;
        QTest::newRow("cut in a section") << QByteArray("[tester]\nDraw=3\n[tes") << 0 << 0 << 3;
        // A value counts whole or not at all: "3x" is not read as 3 but gives the default 1.
        // 99999999 is a number, yet as a deck it gives the default 0.
        QTest::newRow("not numbers")
            << QByteArray("[tester]\nFront=two\nDeck=99999999\nDraw=3x") << 0 << 0 << 1;
        // Edited on two systems: the numbers are still read.
        QTest::newRow("CR CR LF line ends")
            << QByteArray("[tester]\r\r\nFront=2\r\r\nDeck=1\r\r\nDraw=3\r\r\n") << 2 << 1 << 3;
    }
    void damagedContentStartsTheGameWithDefaultsForWhatCannotBeRead() {
        QFETCH(QByteArray, content);
        QFETCH(int, front);
        QFETCH(int, back);
        QFETCH(int, draw);
        QVERIFY(Put(File(), content));
        QtToolkit tk;
        Game g(tk);
        // Set before loading, so that the game reads the section the rows fill.
        g.shell.SettingsSection = kSection;
        LoadSettings(g);
        QCOMPARE(int(g.render.Styles.FrontStyle), front);
        QCOMPARE(int(g.render.Styles.BackStyle), back);
        QCOMPARE(int(g.model.DrawCount), draw);
        // No row holds a Language, so the default is expected in all of them.
        QCOMPARE(g.settings.Language, std::string("EN"));

        // The next save writes a whole, readable file.
        SettingsStore store;
        store.Write(kApp, kSection, "Front", "3");
        QCOMPARE(store.Sync(), std::string());
        // Read back by the desktop library, so the store is not the judge of its own output.
        QCOMPARE(QSettings(File(), QSettings::IniFormat).value("tester/Front").toString(),
                 QString("3"));
    }

    void sectionsAreTheNamesGivenWhateverTheirBytes() {
        // The player's own section as an editor writes it, in plain UTF-8, and another user's.
        QVERIFY(Put(File(), "[b\xC3\xB8rge]\nFront=2\n\n[ole]\nFront=1\n"));
        const std::string latin1 = "J\xF8rgen";  // a login name that is not UTF-8
        {
            SettingsStore store;
            QCOMPARE(store.Read(kApp, "b\xC3\xB8rge", "Front", "0"), std::string("2"));
            store.Write(kApp, "b\xC3\xB8rge", "Deck", "3");
            store.Write(kApp, latin1, "Front", "4");
            QCOMPARE(store.Sync(), std::string());
        }
        // The whole file is compared: Deck joins its section after Front, the other user's section
        // is untouched, and the new one comes last. The UTF-8 name stays as it was, while the lone
        // byte F8 is written as %F8.
        QCOMPARE(Contents(File()),
                 QByteArray("[b\xC3\xB8rge]\nFront=2\nDeck=3\n\n[ole]\nFront=1\n\n"
                            "[J%F8rgen]\nFront=4\n"));
        SettingsStore again;  // the next run
        QCOMPARE(again.Read(kApp, latin1, "Front", "0"), std::string("4"));
        QCOMPARE(again.Read(kApp, "b\xC3\xB8rge", "Deck", "0"), std::string("3"));
    }

    void aSectionOlderBuildsWroteForASeparatorInTheNameIsReadUntilItHasItsOwn() {
        // Older builds wrote DOMAIN\alice's settings as DOMAIN_alice's.
        QVERIFY(Put(File(), "[DOMAIN_alice]\nFront=2\nDeck=1\n"));
        {
            SettingsStore store;
            QCOMPARE(store.Read(kApp, "DOMAIN\\alice", "Front", "0"), std::string("2"));
            // The old section still answers to its own name as well.
            QCOMPARE(store.Read(kApp, "DOMAIN_alice", "Front", "0"), std::string("2"));
            store.Write(kApp, "DOMAIN\\alice", "Front", "3");
            QCOMPARE(store.Sync(), std::string());
        }
        QVERIFY(Contents(File()).startsWith("[DOMAIN_alice]\nFront=2\nDeck=1\n"));  // kept
        SettingsStore again;
        QCOMPARE(again.Read(kApp, "DOMAIN\\alice", "Front", "0"), std::string("3"));
        // Once written, the section is the account's own: nothing more is read from the old.
        QCOMPARE(again.Read(kApp, "DOMAIN\\alice", "Deck", "0"), std::string("0"));
        QCOMPARE(again.Read(kApp, "DOMAIN_alice", "Front", "0"), std::string("2"));
    }

    void filesOfTheDesktopSettingsLibraryAreReadAndKept() {
        {
            // The inner block matters: the library writes its file at the latest when this object
            // is destroyed, and the store must not read before that.
            QSettings theirs(File(), QSettings::IniFormat);
            theirs.setValue("$Default$/Front", "3");
            // The library writes the ö and the space of this name as percent escapes; the store
            // has to find the section from the plain name.
            theirs.setValue(QString::fromUtf8("Jörg S/Deck"), "2");
            theirs.setValue("someone/Language", "NO");
        }
        SettingsStore store;
        QCOMPARE(store.Read(kApp, "$Default$", "Front", "0"), std::string("3"));
        QCOMPARE(store.Read(kApp, "Jörg S", "Deck", "0"), std::string("2"));
        store.Write(kApp, "Jörg S", "Deck", "4");
        QCOMPARE(store.Sync(), std::string());
        // A copy: the library keeps what it read of a path and may not notice the new file.
        const QString copy = dir->path() + "/copy.ini";
        QVERIFY(QFile::copy(File(), copy));
        QSettings again(copy, QSettings::IniFormat);
        // The changed value and the two untouched ones have to be readable by the library, so the
        // store's save must keep to a form it understands.
        QCOMPARE(again.value(QString::fromUtf8("Jörg S/Deck")).toString(), QString("4"));
        QCOMPARE(again.value("$Default$/Front").toString(), QString("3"));
        QCOMPARE(again.value("someone/Language").toString(), QString("NO"));
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
