// Damaged data files: every picture sheet, the background, the logo and the sounds, damaged as
// a disk or a careless edit damages them. Each gets the Resource Missing question (answered
// Yes here) or is silently not heard, and the game then starts and plays. A damaged partner drawn
// for a finer screen is as good as absent: its picture is shown doubled, without a question. The
// fixtures are made here from the generated data directory.
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <memory>
#include <vector>

#include "game.h"
#include "model/piles.h"
#include "play/play.h"
#include "qt/board_widget.h"
#include "qt/main_window.h"
#include "qt/program_end.h"
#include "qt/qt_toolkit.h"
#include "render/board_painter.h"
#include "render/picture.h"
#include "shell/menu_names.h"
#include "shell/menus.h"
#include "shell/picture_loading.h"
#include "shell/startup.h"
#include "shell/window_events.h"
#include "support/toolkit_on_data.h"
#include "support/wav_bytes.h"

using namespace vesk;
using vesk::test::ToolkitOnData;
using namespace vesk::testing;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray PlainPicture(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 60));
    return Encoded(image, format);
}

void Put32(QByteArray& bytes, int at, uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(value >> (8 * k));
}

// A BMP file header and info header that claim a picture of this size, and a few pixels.
QByteArray BmpHeaderClaiming(int width, int height) {
    QByteArray bytes = PlainPicture(2, 2, "BMP");
    Put32(bytes, 18, static_cast<uint32_t>(width));
    Put32(bytes, 22, static_cast<uint32_t>(height));
    return bytes;
}

// A small JPEG whose frame header claims this size.
QByteArray JpegClaiming(int width, int height) {
    QByteArray bytes = PlainPicture(8, 8, "JPEG");
    const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0) return {};
    // Marker, length (2), precision (1), then height and width, big-endian.
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

// A WAV file whose format chunk is nonsense: a chunk size past the end, no channels, an
// unknown encoding, and a data chunk larger than the file.
QByteArray BrokenWav(QByteArray wav) {
    Put32(wav, 16, 0x7FFFFFF0u);         // fmt chunk size
    wav[20] = '\x34', wav[21] = '\x12';  // encoding
    wav[22] = 0, wav[23] = 0;            // channels
    Put32(wav, 40, 0xFFFFFFF0u);         // data chunk size
    return wav;
}

QByteArray Bytes(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

std::vector<uint8_t> Silence(size_t bytes) {
    return std::vector<uint8_t>(bytes);
}

constexpr const char* kUnreadable = "Unable to load resource file";
constexpr const char* kNoQuestion = "";  // a picture that decodes is shown as far as it goes

}  // namespace

class DamagedDataTest : public QObject {
    Q_OBJECT

  private:
    QString source;
    QTemporaryDir settings;
    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<ToolkitOnData> tk;
    std::unique_ptr<Game> g;
    std::vector<MessageRequest> prompts;
    MsgResult answer = MsgResult::Yes;
    int programEnds = 0;

    // A data directory of links to the generated files, with `name` replaced by `bytes`.
    void MakeDataDirectory(const QString& name, const QByteArray& bytes) {
        data = std::make_unique<QTemporaryDir>();
        QVERIFY(data->isValid());
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString copy = data->path() + file.mid(source.size());
            QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
            QVERIFY(QFile::link(file, copy));
        }
        Replace(name, bytes);
    }

    // Puts `bytes` in place of the data directory's file `name`.
    void Replace(const QString& name, const QByteArray& bytes) {
        const QString damaged = data->path() + "/" + name;
        QVERIFY(QFile::remove(damaged));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Starts the game on the damaged directory, on a screen of the given device pixel ratio (0:
    // the test's own). False when it did not get as far as running.
    bool Start(double ratio = 0) {
        tk = std::make_unique<ToolkitOnData>(data->path().toStdString(), ratio);
        g = std::make_unique<Game>(*tk);
        tk->Attach(*g);
        bool started = false;
        RunGameHandler(*g, [&] { started = Main(*g); });
        return started;
    }

    // A few moves of each kind, and a repaint.
    void Play() {
        Game& game = *g;
        const Pile& stock = game.model.Piles[StockPile];
        for (int i = 0; i < 3; ++i) {
            MouseDown(game, ButtonLeft, stock.X + 5, stock.Y + 5);
            MouseUp(game, ButtonLeft, stock.X + 5, stock.Y + 5);
        }
        const Pile& column = game.model.Piles[LastColumn];
        const float x = column.X + 5, y = column.Y + FanStep * (column.Count - 1) + 5;
        MouseDown(game, ButtonLeft, x, y);
        MouseMove(game, ButtonLeft, x - 200, y + 100);
        MouseUp(game, ButtonLeft, x - 200, y + 100);
        DblClick(game);
        tk->Window()->Board()->repaint();
        QVERIFY(!Dragging(game.play));
    }

  private slots:
    void initTestCase() {
        source = qEnvironmentVariable("VESK_DATA_DIR");
        QVERIFY2(QFile::exists(source + "/FRONT.BMP"), "VESK_DATA_DIR names no data directory");
        QVERIFY(settings.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    }

    void init() {
        prompts.clear();
        answer = MsgResult::Yes;
        programEnds = 0;
        QtToolkit::messagePrompt = [this](QWidget*, const MessageRequest& request) {
            prompts.push_back(request);
            return request.Buttons == MsgButtons::Ok ? MsgResult::Ok : answer;
        };
        QtToolkit::endProgramHook = [this] { ++programEnds; };
    }

    void cleanup() {
        tk.reset();
        g.reset();
        QtToolkit::messagePrompt = nullptr;
        QtToolkit::endProgramHook = nullptr;
    }

    void picturesGiveTheirQuestionAndAWorkingGame_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("question");  // part of its text; empty: no question
        const char* const pictures[] = {"SORT.BMP",    "FRONT.BMP", "BACK.BMP",  "SIGN.BMP",
                                        "IMGCARD.BMP", "GOAL.BMP",  "BG/BG1.JPG"};
        for (const char* name : pictures) {
            const QByteArray whole = ReadAll(source + "/" + name);
            const bool jpeg = QString(name).endsWith(".JPG");
            // A JPEG decodes what there is of it; a BMP needs all its rows.
            QTest::addRow("%s half", name)
                << name << whole.left(whole.size() / 2) << (jpeg ? "" : kUnreadable);
            QTest::addRow("%s 10 bytes", name) << name << whole.left(10) << kUnreadable;
            QTest::addRow("%s empty", name) << name << QByteArray() << kUnreadable;
            QTest::addRow("%s text", name) << name << QByteArray("Not a picture.\n") << kUnreadable;
            QTest::addRow("%s claims 100000 x 100000", name)
                << name << BmpHeaderClaiming(100000, 100000) << kUnreadable;
            if (!jpeg) {
                QTest::addRow("%s 1 x 1", name) << name << PlainPicture(1, 1, "BMP") << kNoQuestion;
            }
        }
        QTest::newRow("FRONT.BMP 63 wide")
            << "FRONT.BMP" << PlainPicture(63, 4 * CardHeight, "BMP") << kNoQuestion;
        QTest::newRow("GOAL.BMP 256 x 150")
            << "GOAL.BMP" << PlainPicture(256, 150, "BMP") << kNoQuestion;
        QTest::newRow("IMGCARD.BMP 100 x 50")
            << "IMGCARD.BMP" << PlainPicture(100, 50, "BMP") << kNoQuestion;
        QTest::newRow("BG1.JPG 20000 x 20000")
            << "BG/BG1.JPG" << JpegClaiming(20000, 20000) << kUnreadable;
        QTest::newRow("BG1.JPG at the limit, 4096 x 4096")
            << "BG/BG1.JPG" << PlainPicture(4096, 4096, "JPEG") << "";
    }
    void picturesGiveTheirQuestionAndAWorkingGame() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, question);
        MakeDataDirectory(name, bytes);
        QVERIFY(Start());
        if (question.isEmpty()) {
            QCOMPARE(prompts.size(), size_t(0));
        } else {
            QCOMPARE(prompts.size(), size_t(1));
            QCOMPARE(prompts[0].Title, QString("Resource Missing"));
            QCOMPARE(prompts[0].Buttons, MsgButtons::YesNoOnly);
            QVERIFY2(prompts[0].Text.contains(question) && prompts[0].Text.contains(name),
                     qPrintable(prompts[0].Text));
        }
        Play();
        QCOMPARE(programEnds, 0);
    }

    void theLogoGivesItsQuestionWhenItIsLoaded_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asks");
        const QByteArray whole = ReadAll(source + "/LOGO.BMP");
        QTest::newRow("whole") << whole << false;
        QTest::newRow("half") << whole.left(whole.size() / 2) << true;
        QTest::newRow("10 bytes") << whole.left(10) << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("Not a picture.\n") << true;
        QTest::newRow("claims 100000 x 100000") << BmpHeaderClaiming(100000, 100000) << true;
        QTest::newRow("1 x 1") << PlainPicture(1, 1, "BMP") << false;  // any size tiles
    }
    void theLogoGivesItsQuestionWhenItIsLoaded() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asks);
        MakeDataDirectory("LOGO.BMP", bytes);
        QVERIFY(Start());
        QCOMPARE(prompts.size(), size_t(0));
        Picture logo;  // as the About screen loads it
        logo.Path = g->shell.DataPath + "LOGO.BMP";
        LoadImageFile(*g, logo);
        QCOMPARE(prompts.size(), size_t(asks ? 1 : 0));
        QCOMPARE(logo.DC.IsNull(), asks);
        FreeImage(logo);
        Play();
    }

    void soundsThatCannotBePlayedAreSilent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        for (const char* name : {"Snd1.wav", "Win.wav", "Win2.wav"}) {
            const QByteArray whole = ReadAll(source + "/" + name);
            QTest::addRow("%s half", name) << name << whole.left(whole.size() / 2);
            QTest::addRow("%s 10 bytes", name) << name << whole.left(10);
            QTest::addRow("%s empty", name) << name << QByteArray();
            QTest::addRow("%s text", name) << name << QByteArray("Not a sound.\n");
            QTest::addRow("%s broken header", name) << name << BrokenWav(whole);
            // Crafted: these crashed the game or froze it through the audio library.
            QTest::addRow("%s 1 Hz, 16 KiB", name) << name << Bytes(CraftedWav(kOneHertz, 16384));
            QTest::addRow("%s 1 Hz, 4 KiB", name) << name << Bytes(CraftedWav(kOneHertz, 4096));
            QTest::addRow("%s 2^22 Hz", name)
                << name << Bytes(WavBytes({.Rate = kOverflowingRate, .Samples = Silence(4096)}));
            QTest::addRow("%s claims 3.75 GiB of samples", name)  // played as far as it goes
                << name << Bytes(CraftedWav(22050, 4096, kClaimedDataBytes));
        }
    }
    void soundsThatCannotBePlayedAreSilent() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        MakeDataDirectory(name, bytes);
        QVERIFY(Start());
        QCOMPARE(prompts.size(), size_t(0));
        // The damaged clip, played as the game plays it.
        const SoundState& sound = g->sound;
        if (name == "Win.wav") tk->PlaySound(sound.WinSound, SoundMode::Sync);
        if (name == "Win2.wav") tk->PlaySound(sound.WinLoopSound, SoundMode::AsyncLoop);
        if (name == "Snd1.wav") tk->PlaySound(sound.MoveSound, SoundMode::Async);
        tk->StopSound();
        Play();
    }

    void craftedWinSoundsLeaveTheCelebrationGoing() {
        MakeDataDirectory("Win.wav", Bytes(CraftedWav(kOneHertz, 16384)));
        Replace("Win2.wav", Bytes(CraftedWav(kOneHertz, 16384)));
        QVERIFY(Start());
        QVERIFY(g->sound.PlaySounds);
        // Win Game, as the debug menu gives it; a key ends the celebration a moment later.
        bool going = false;
        QTimer::singleShot(300, [&] {
            going = !g->play.AnimationDone;
            QTest::keyClick(tk->Window()->Board(), Qt::Key_Space);
        });
        RunGameHandler(*g, [&] { MenuClick(*g, mnuDebugWin, -1); });
        QVERIFY(going);
        QVERIFY(g->play.AnimationDone);
        QCOMPARE(prompts.size(), size_t(1));  // New Game? Yes: a new game
        QCOMPARE(prompts[0].Buttons, MsgButtons::YesNoOnly);
        QCOMPARE(int(g->model.Piles[StockPile].Count), 24);
        Play();
        QCOMPARE(programEnds, 0);
    }

    void damagedPartnersAreShownDoubledWithoutAQuestion_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("paired");
        const char* const partners[] = {"SORT@2x.BMP",   "FRONT@2x.BMP",   "BACK@2x.BMP",
                                        "SIGN@2x.BMP",   "IMGCARD@2x.BMP", "GOAL@2x.BMP",
                                        "BG/BG1@2x.JPG", "LOGO@2x.BMP"};
        for (const char* name : partners) {
            const QByteArray whole = ReadAll(source + "/" + name);
            const bool jpeg = QString(name).endsWith(".JPG");
            const QImage picture = QImage::fromData(whole);
            const char* format = jpeg ? "JPEG" : "BMP";
            QString own = QString(name).remove("@2x");
            // Cut short, a JPEG decodes what there is of it at its full size, the rest grey: as
            // a partner it is as good as damaged.
            QTest::addRow("%s half", name) << name << whole.left(whole.size() / 2) << false;
            QTest::addRow("%s 10 bytes", name) << name << whole.left(10) << false;
            QTest::addRow("%s empty", name) << name << QByteArray() << false;
            QTest::addRow("%s text", name) << name << QByteArray("Not a picture.\n") << false;
            QTest::addRow("%s claims 100000 x 100000", name)
                << name << BmpHeaderClaiming(100000, 100000) << false;
            QTest::addRow("%s as small as its picture", name)
                << name << ReadAll(source + "/" + own) << false;
            QTest::addRow("%s one pixel short", name)
                << name << PlainPicture(picture.width(), picture.height() - 1, format) << false;
            QTest::addRow("%s whole", name) << name << whole << true;
            if (jpeg) {
                QTest::addRow("%s without its end marker", name)
                    << name << whole.left(whole.size() - 2) << false;
                QTest::addRow("%s with bytes after its end", name)
                    << name << whole + QByteArray("trailing bytes") << true;
            }
        }
    }
    void damagedPartnersAreShownDoubledWithoutAQuestion() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, paired);
        MakeDataDirectory(name, bytes);
        QVERIFY(Start(2.0));
        QCOMPARE(g->render.DeviceScale, 2);
        // The picture the partner belongs to, loaded as the game loads it.
        Picture picture;
        picture.Path = g->shell.DataPath + QString(name).remove("@2x").toStdString();
        LoadImageFile(*g, picture);
        QCOMPARE(prompts.size(), size_t(0));
        QVERIFY(!picture.DC.IsNull());
        QCOMPARE(picture.DC.Scale, paired ? 2 : 1);
        Play();
        QCOMPARE(programEnds, 0);
    }

    void noToTheQuestionEndsTheProgramAfterCleanUp() {
        MakeDataDirectory("GOAL.BMP", QByteArray("Not a picture.\n"));
        answer = MsgResult::No;
        QVERIFY(!Start());
        QCOMPARE(prompts.size(), size_t(1));
        QCOMPARE(programEnds, 1);
        QVERIFY(QFile::exists(settings.path() + "/VeskSol/VeskSol.ini"));
    }
};

QTEST_MAIN(DamagedDataTest)
#include "damaged_data_test.moc"
