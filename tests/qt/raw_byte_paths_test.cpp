// Folder names that are not valid UTF-8 (raw bytes, as a file system allows): the settings in
// such a home folder, the data files in such a folder, and the game installed in one.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "qt/help_browser.h"
#include "qt/qt_toolkit.h"
#include "qt/settings_store.h"
#include "shell/picture_loading.h"
#include "support/environment_value.h"
#include "support/qt_game.h"

using namespace vesk;
using vesk::test::EnvironmentValue;
using vesk::test::QtGame;

namespace {

// Bytes no UTF-8 decoder accepts: a text type would put replacement characters in their place.
const std::string kRawName = std::string("f\xFF\xFE-\xC3(") + "x";

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.insert(name);
        }
        closedir(listing);
    }
    return names;
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every entry of the data directory linked into `folder`, by bytes.
bool LinkDataDirectory(const std::string& folder) {
    const std::string data = qEnvironmentVariable("VESK_DATA_DIR").toStdString();
    if (mkdir(folder.c_str(), 0700) != 0) return false;
    for (const std::string& name : Entries(data)) {
        if (symlink((data + "/" + name).c_str(), (folder + "/" + name).c_str()) != 0) return false;
    }
    return true;
}

// The Qt toolkit of a game installed in another folder.
class InstalledToolkit : public QtToolkit {
  public:
    explicit InstalledToolkit(std::string dir) : dir_(std::move(dir)) {}
    std::string ProgramDirectory() override { return dir_; }

  private:
    std::string dir_;
};

}  // namespace

class RawBytePathsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::string base;  // the test's folder, as bytes

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        base = QFile::encodeName(dir->path()).toStdString();
    }
    void cleanup() {
        // The folder's own clean-up goes through text and cannot name these folders.
        std::filesystem::remove_all(base + "/" + kRawName);
        dir.reset();
    }

    void theSettingsRoundTripInSuchAHomeFolder() {
        const std::string home = base + "/" + kRawName;
        QCOMPARE(mkdir(home.c_str(), 0700), 0);
        const EnvironmentValue homeValue("HOME", home);
        const EnvironmentValue configHome("XDG_CONFIG_HOME", std::nullopt);
        {
            SettingsStore store;
            store.Write("VeskSol", "tester", "Front", "2");
            QCOMPARE(store.Sync(), std::string());
        }
        QVERIFY(IsFile(home + "/.config/VeskSol/VeskSol.ini"));
        QCOMPARE(Entries(base), std::set<std::string>({kRawName}));  // no folder beside it
        SettingsStore again;
        QCOMPARE(again.Read("VeskSol", "tester", "Front", "0"), std::string("2"));
    }

    void theDataFilesAreFoundAndReadInSuchAFolder() {
        const std::string data = base + "/" + kRawName;
        QVERIFY(LinkDataDirectory(data));
        const std::string original = qEnvironmentVariable("VESK_DATA_DIR").toStdString();
        QtToolkit tk;
        for (const char* name : {"FRONT.BMP", "BG/BG1.JPG", "bg/bg5.jpg", "Snd1.wav"}) {
            QVERIFY2(tk.FileExists(data + "/" + name), name);
        }
        QVERIFY(!tk.FileExists(data + "/BG/BG6.JPG"));
        QVERIFY(!tk.FileExists(data + "/BG"));  // a folder is no file

        for (const char* picture : {"FRONT.BMP", "BG/BG2.JPG"}) {
            const DecodedPicture there = tk.DecodePicture(data + "/" + picture);
            const DecodedPicture here = tk.DecodePicture(original + "/" + picture);
            QVERIFY2(there.HasImage, picture);
            QVERIFY2(there.Pixels == here.Pixels, picture);
        }
        const auto sound = tk.ReadFileBytes(data + "/Snd2.wav");
        QVERIFY(sound.has_value());
        QVERIFY(*sound == tk.ReadFileBytes(original + "/Snd2.wav"));
        QVERIFY(!sound->empty());
    }

    void theGameInstalledInSuchAFolderLoadsItsFiles() {
        const std::string install = base + "/" + kRawName;
        QVERIFY(LinkDataDirectory(install));
        QtGame game;
        game.StoreSetting("BG", "4");  // the fifth background: found by its number
        QVERIFY(game.Start(std::make_unique<InstalledToolkit>(install)));
        const Game& g = *game.g;
        QCOMPARE(g.shell.DataPath, install + "/");
        QCOMPARE(game.programEnds, 0);
        QCOMPARE(int(game.prompts.size()), 0);  // no picture reported missing
        QCOMPARE(int(g.render.FrontStyleCount), 4);
        QCOMPARE(CountBackgroundFiles(g), 5);
        QCOMPARE(int(g.settings.BackgroundIndex), 4);
        QCOMPARE(int(g.sound.SoundCount), 4);

        // The help pages, and a link from one to another.
        game.tk->OpenHelp();
        HelpBrowser* help = game.tk->HelpWindow();
        QVERIFY(help && help->isVisible());
        const QString english = help->toPlainText();
        QVERIFY(english.contains("Klondike"));
        help->setSource(QUrl("index.de.html"));
        QCOMPARE(help->source().fileName(), QString("index.de.html"));
        QVERIFY(help->toPlainText().contains("Klondike"));
        QVERIFY(help->toPlainText() != english);
    }
};

QTEST_MAIN(RawBytePathsTest)
#include "raw_byte_paths_test.moc"
