// The toolkit's services that need no window: files, pictures, settings, keys and sound.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstring>
#include <vector>

#include "platform/lazy_sound_player.h"
#include "platform/paths.h"
#include "qt/key_codes.h"
#include "qt/message_prompt.h"
#include "qt/picture_file.h"
#include "qt/qt_toolkit.h"
#include "qt/settings_store.h"
#include "qt/startup_prefetch.h"
#include "sdl/sdl_sound.h"
#include "shell/keyboard.h"
#include "support/sdl_allocations.h"
#include "support/wav_bytes.h"

using namespace vesk;
using namespace vesk::testing;

namespace {

// A letter of another alphabet: Qt reports it by its upper-case code point.
constexpr auto kCyrillicZhe = static_cast<Qt::Key>(0x0416);

// A WAV file image of `ms` milliseconds of a quiet 16-bit mono tone.
std::vector<uint8_t> MakeWav(int ms) {
    // Multiplying before dividing keeps whole samples: 200 ms gives 22050 * 200 / 1000 = 4410
    // samples, 8820 data bytes and a file of 8864 bytes with its 44-byte header.
    constexpr uint32_t rate = 22050;
    const uint32_t samples = rate * ms / 1000;
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> wav(44 + dataBytes);
    // Copies the number in the machine's own byte order. WAV fields are little-endian, so the
    // header comes out right on a little-endian machine.
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes, so the 44-byte header counts as 36.
    put32(4, 36 + dataBytes);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, rate);
    // Bytes per second, then bytes per sample frame, then bits per sample. The three must agree
    // with 16-bit mono.
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, dataBytes);
    // A square wave: 25 samples at 63536, which is -2000 as a signed 16-bit value, then 25 at
    // 2000. One period is 50 samples, so the tone is 22050 / 50 = 441 Hz.
    for (uint32_t i = 0; i < samples; ++i) put16(44 + 2 * i, (i / 25) % 2 ? 2000 : 63536);
    return wav;
}

}  // namespace

class ServicesTest : public QObject {
    Q_OBJECT

  private:
    // One folder and one toolkit serve all the tests here. The toolkit is constructed before
    // initTestCase sets XDG_CONFIG_HOME, so the settings test relies on the folder being looked up
    // later than that.
    QTemporaryDir dir;
    QtToolkit tk;

    std::string Path(const char* name) const { return (dir.path() + '/' + name).toStdString(); }

  private slots:
    void initTestCase() {
        // Before SDL allocates anything.
        QVERIFY(CountSdlAllocations());
        QVERIFY(dir.isValid());
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        QVERIFY(QDir(dir.path()).mkpath("BG"));
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(qRgb(10, 20, 30));
        picture.setPixel(2, 1, qRgb(200, 100, 50));
        QVERIFY(picture.save(dir.path() + "/BG/BG1.JPG", "BMP"));  // content, not name, decides
        QFile text(dir.path() + "/NOTE.TXT");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }

    void filesAreFoundWhateverTheCase() {
        QVERIFY(tk.FileExists(Path("BG/BG1.JPG")));
        QVERIFY(tk.FileExists(Path("bg/bg1.jpg")));
        QVERIFY(!tk.FileExists(Path("BG/BG2.JPG")));
        QVERIFY(!tk.FileExists(Path("BG")));  // a directory is not a file
        // The file on disk is NOTE.TXT, so reading has to ignore case just as FileExists does.
        const auto bytes = tk.ReadFileBytes(Path("note.txt"));
        QVERIFY(bytes.has_value());
        QCOMPARE(std::string(bytes->begin(), bytes->end()), std::string("not a picture"));
        QVERIFY(!tk.ReadFileBytes(Path("missing.txt")).has_value());
    }

    void picturesDecodeToOpaquePixels() {
        const DecodedPicture p = tk.DecodePicture(Path("bg/Bg1.jpg"));
        QVERIFY(p.HasImage);
        QCOMPARE(p.Width, 3);
        QCOMPARE(p.Height, 2);
        QCOMPARE(p.Pixels.size(), size_t(6));
        // Pixels are 0xAARRGGBB: 10, 20, 30 become 0A, 14, 1E under a full alpha of FF. The odd
        // pixel at (2, 1) sits at index 1 * 3 + 2 = 5.
        QCOMPARE(p.Pixels[0], 0xFF0A141Eu);
        QCOMPARE(p.Pixels[5], 0xFFC86432u);  // row by row: (2, 1) is the last

        // A file that is no picture and a file that is absent are both reported through HasImage.
        QVERIFY(!tk.DecodePicture(Path("NOTE.TXT")).HasImage);
        QVERIFY(!tk.DecodePicture(Path("missing.bmp")).HasImage);
    }

    void prefetchedFilesAreHandedOverOnce() {
        StartupPrefetch prefetch;
        const std::string bg = Path("BG/BG1.JPG");
        const std::string note = Path("NOTE.TXT");
        // One file is asked for under two spellings. Results are looked up by the exact path
        // given, so taking one spelling leaves the other waiting until Clear.
        prefetch.Start({Path("bg/bg1.jpg"), bg, note, Path("missing.bmp")},
                       {Path("note.txt"), note, Path("missing.wav")});
        const std::optional<DecodedPicture> p = prefetch.TakePicture(bg);
        QVERIFY(p.has_value());
        const DecodedPicture direct = DecodePictureFile(bg);
        QVERIFY(p->HasImage);
        QCOMPARE(p->Pixels, direct.Pixels);
        QVERIFY(!prefetch.TakePicture(bg).has_value());                // handed over already
        QVERIFY(!prefetch.TakePicture(Path("SORT.BMP")).has_value());  // never asked for
        // A picture that was asked for but could not be decoded is still handed over, with
        // HasImage false. An empty optional would mean there is no result under that path. Files
        // differ: a missing one gives an empty optional.
        QVERIFY(!prefetch.TakePicture(note)->HasImage);
        QVERIFY(!prefetch.TakePicture(Path("missing.bmp"))->HasImage);

        const std::optional<std::vector<uint8_t>> bytes = prefetch.TakeFile(note);
        QVERIFY(bytes.has_value());
        QCOMPARE(*bytes, *tk.ReadFileBytes(note));
        QVERIFY(!prefetch.TakeFile(note).has_value());  // handed over already
        QVERIFY(!prefetch.TakeFile(Path("missing.wav")).has_value());
        QVERIFY(!prefetch.TakeFile(Path("Note.txt")).has_value());  // never asked for

        prefetch.Clear();
        QVERIFY(!prefetch.TakePicture(Path("bg/bg1.jpg")).has_value());  // dropped, not read again
        QVERIFY(!prefetch.TakeFile(Path("note.txt")).has_value());
    }

    void settingsRoundTripAndEachAccountHasItsOwnSection() {
        // Older builds wrote '/' and '\\' as '_': these three shared one section.
        const char* const accounts[] = {"DOMAIN\\bob", "DOMAIN/bob", "DOMAIN_bob"};
        for (int i = 0; i < 3; ++i) {
            tk.WriteSetting("VeskSol", accounts[i], "Front", std::to_string(i + 1));
        }
        tk.WriteSetting("VeskSol", "$Default$", "Language", "DE");
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tk.ReadSetting("VeskSol", accounts[i], "Front", "0"), std::to_string(i + 1));
        }
        QCOMPARE(tk.ReadSetting("VeskSol", "$Default$", "Language", "EN"), std::string("DE"));
        QCOMPARE(tk.ReadSetting("VeskSol", "$Default$", "Missing", "fallback"),
                 std::string("fallback"));

        // Written once the handler is done, in the form the desktop's own reader knows: each
        // account's values under its own name.
        const QString file = dir.path() + "/VeskSol/VeskSol.ini";
        QTRY_VERIFY(QFile::exists(file));
        QSettings stored(file, QSettings::IniFormat);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(stored.value(QString(accounts[i]) + "/Front").toString(),
                     QString::number(i + 1));
        }
        QCOMPARE(stored.value("$Default$/Language").toString(), QString("DE"));
    }

    void aWaitForEventsEndsAtAnEventOrItsDeadline() {
        // An event that arrives is handled and ends the wait long before its deadline.
        bool handled = false;
        QTimer::singleShot(20, [&] { handled = true; });
        QElapsedTimer clock;
        // The wait sits in a loop because an unrelated event may end it before the timer fires.
        // The elapsed-time check keeps the loop from running on if the timer is not handled.
        clock.start();
        while (!handled && clock.elapsed() < 10000) tk.WaitForEvents(10000);
        QVERIFY(handled);
        // A wait that slept through the timer event would use up its full 10000 ms and fail here.
        QVERIFY(clock.elapsed() < 10000);
        // With nothing to handle it sleeps out its time (a lower bound, which load only lengthens).
        QCoreApplication::processEvents();
        // The clock restarts after the pending events are drained, since a leftover event would
        // end the next wait at once.
        clock.restart();
        tk.WaitForEvents(40);
        // The bound is 35 rather than 40 to allow for a timer that fires slightly early. On
        // failure the measured time is printed.
        QVERIFY2(clock.elapsed() >= 35, qPrintable(QString::number(clock.elapsed())));
    }

    void keysBecomeVirtualKeyCodes() {
        // Both columns are plain ints, so Qt's keys, characters and the shell's own codes can
        // share a table. The exclamation mark shows why unknown keys must not pass through
        // unchanged: Qt's value for it is 0x21, which as a virtual key code means Page Up.
        const struct {
            int qtKey;
            int code;
        } cases[] = {
            {Qt::Key_A, 'A'},          {Qt::Key_Z, 'Z'},          {Qt::Key_5, '5'},
            {Qt::Key_Space, 32},       {Qt::Key_Escape, 27},      {Qt::Key_P, 80},
            {Qt::Key_F1, 0x70},        {Qt::Key_F12, 0x7B},       {Qt::Key_Return, 13},
            {Qt::Key_Comma, 0xBC},     {Qt::Key_Shift, KeyShift}, {Qt::Key_Control, KeyControl},
            {Qt::Key_Exclam, KeyNone}, {kCyrillicZhe, KeyNone},   {Qt::Key_unknown, KeyNone},
        };
        for (const auto& c : cases) QCOMPARE(VirtualKeyFromQtKey(c.qtKey), c.code);
    }

    void escapeAndCloseNeverAnswerAQuestionWhoseNoEndsTheGame() {
        // Where No only declines (a new game), Escape answers No; where No ends the program
        // (a missing picture, the question after a win), only the buttons answer.
        const struct {
            MsgButtons buttons;
            MsgResult afterEscapeAndClose;
        } cases[] = {{MsgButtons::YesNo, MsgResult::No}, {MsgButtons::YesNoOnly, MsgResult::Yes}};
        for (const auto& c : cases) {
            bool openAfterEscape = false, openAfterClose = false;
            // ShowMessageBox blocks until the box is answered, so the user's actions are queued
            // beforehand and run inside the box's own event loop. Capturing by reference works
            // because the locals outlive that call.
            QTimer::singleShot(0, [&] {
                QMessageBox* box = nullptr;
                const bool shown = QTest::qWaitFor([&] {
                    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    return box && box->isVisible();
                });
                if (!shown) return;
                // The box pointer stays usable after the key press even if Escape closed the box,
                // because ShowMessageBox cannot return before this callback does.
                QTest::keyClick(box, Qt::Key_Escape);
                openAfterEscape = box->isVisible();
                // For YesNo the question is already answered. Returning leaves openAfterClose
                // false, which is what the check below expects for that case.
                if (!openAfterEscape) return;
                box->windowHandle()->close();  // as the title bar's close button does
                QCoreApplication::processEvents();
                openAfterClose = box->isVisible();
                // Ends the box that ignored Escape and close. A result of Yes then shows that
                // neither of them had answered No.
                if (openAfterClose) box->button(QMessageBox::Yes)->click();
            });
            MessageRequest request;
            request.Text = "Continue?";
            request.Buttons = c.buttons;
            QCOMPARE(ShowMessageBox(nullptr, request), c.afterEscapeAndClose);
            QCOMPARE(openAfterEscape, c.buttons == MsgButtons::YesNoOnly);
            QCOMPARE(openAfterClose, c.buttons == MsgButtons::YesNoOnly);
        }
    }

    void syncSoundWaitsAndLoopsPlayUntilStopped() {
        // The clips are read while they play, so they live as long as the player.
        const std::vector<uint8_t> short200 = MakeWav(200), short50 = MakeWav(50),
                                   long2000 = MakeWav(2000), notAWav = {1, 2, 3, 4};
        SdlSound sound;
        if (!sound.Available()) QSKIP("no audio device, not even the dummy one");
        QElapsedTimer clock;
        clock.start();
        sound.Play(short200, SoundMode::Sync);
        QVERIFY(clock.elapsed() >= 150);
        QVERIFY(!sound.IsPlaying());

        sound.Play(short50, SoundMode::AsyncLoop);
        QTest::qWait(200);
        QVERIFY(sound.IsPlaying());  // still going after four lengths
        sound.Stop();
        QVERIFY(!sound.IsPlaying());

        sound.Play(long2000, SoundMode::Async);
        sound.Play(short50, SoundMode::Async);  // cuts the long clip: over well before it
        QTest::qWait(400);
        QVERIFY(!sound.IsPlaying());

        sound.Play(long2000, SoundMode::Async);
        QVERIFY(sound.IsPlaying());
        sound.Play(notAWav, SoundMode::Async);  // not a WAV: cuts the old, plays nothing
        QVERIFY(!sound.IsPlaying());
        sound.Play({}, SoundMode::Sync);
        QVERIFY(!sound.IsPlaying());
    }

    void craftedClipsAreSilentAndSdlAllocatesLittleForThem() {
        // Before, the first crashed the game, the second froze it for seconds and took 2.4 GB,
        // the third overflowed SDL's resampler set-up, and for the last SDL allocated 3.75 GiB
        // before reading a byte. The last is played, as far as it goes.
        const std::vector<uint8_t> clips[] = {
            CraftedWav(kOneHertz, 16384), CraftedWav(kOneHertz, 4096),
            WavBytes({.Rate = kOverflowingRate, .Samples = std::vector<uint8_t>(16384)}),
            CraftedWav(22050, 4410, kClaimedDataBytes)};
        SdlSound sound;
        if (!sound.Available()) QSKIP("no audio device, not even the dummy one");
        for (const std::vector<uint8_t>& clip : clips) {
            for (const SoundMode mode : {SoundMode::Async, SoundMode::AsyncLoop, SoundMode::Sync}) {
                largestSdlAllocation = 0;
                sound.Play(clip, mode);
                QTest::qWait(100);  // the device takes a few pieces
                sound.Stop();
                QVERIFY2(largestSdlAllocation < (size_t{16} << 20),
                         qPrintable(QString::number(largestSdlAllocation)));
            }
        }
    }

    void soundModuleLoadsOnTheFirstSoundOnly() {
        const std::vector<uint8_t> short200 = MakeWav(200), long2000 = MakeWav(2000);
        LazySoundPlayer player(ExecutableDirectory() + "/" + kSoundModuleFile);
        player.Stop();
        QVERIFY(!player.IsPlaying());
        QVERIFY(!player.Loaded());  // stopping and asking load nothing
        if (!player.Available()) QSKIP("no audio device, not even the dummy one");
        QVERIFY(player.Loaded());
        QElapsedTimer clock;
        clock.start();
        player.Play(short200, SoundMode::Sync);
        QVERIFY(clock.elapsed() >= 150);
        player.Play(long2000, SoundMode::Async);
        QVERIFY(player.IsPlaying());
        player.Stop();
        QVERIFY(!player.IsPlaying());
    }

    void missingSoundModuleMeansSilence() {
        LazySoundPlayer player(dir.path().toStdString() + "/no-such-module.so");
        // Both calls come before Available, so playing itself has to cope with the failed load.
        // The test passes if they return and nothing is reported as playing.
        player.Play(MakeWav(200), SoundMode::Sync);
        player.Play(MakeWav(50), SoundMode::AsyncLoop);
        QVERIFY(!player.Available());
        QVERIFY(!player.IsPlaying());
        player.Stop();
    }
};

// Creates the QApplication that the message box test needs, then runs the private slots in the
// order they are declared.
QTEST_MAIN(ServicesTest)
#include "services_test.moc"
