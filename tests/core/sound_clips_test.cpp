/*
 * Checks how numbered sound files become menu items, loaded clips and playback. Counting the files
 * sets SoundCount and extends both sound menus; a chosen index then selects the file that is
 * loaded into the sound state, and playing hands a clip to the toolkit. A file that cannot be
 * loaded ends the program, which the tests see as ProgramEnded.
 */
#include <gtest/gtest.h>

#include "shell/sound_files.h"
#include "sound/clips.h"
#include "support/shell_fixture.h"

namespace vesk {
namespace {

using test::ProgramEnded;

class SoundClipsTest : public test::ShellFixture {
  protected:
    // The base fixture is built first, so the strings load into a finished game. Captions of added
    // items depend on them.
    SoundClipsTest() { LoadLanguageStrings(g); }
};

// A gap hides later files: with 1, 2 and 5 the count is 2. Without Snd1.wav the count is -1, not
// 0, and the menu still shows its built-in first item.
TEST_F(SoundClipsTest, CountingStopsAtTheFirstGapAndAddsMenuItems) {
    const struct {
        std::vector<int> files;
        int16_t count;
        std::vector<std::string> captions;
    } cases[] = {
        {{1, 2, 3, 4}, 4, {"Sound 1", "Sound 2", "Sound 3", "Sound 4"}},
        {{1}, 1, {"Sound 1"}},
        {{1, 2, 5}, 2, {"Sound 1", "Sound 2"}},
        {{2, 3}, -1, {"Sound 1"}},
        {{}, -1, {"Sound 1"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own toolkit and game, since files and added menu items would
        // otherwise carry over to the next.
        test::FakeToolkit tk;
        Game game{tk};
        game.shell.DataPath = test::kTestDataPath;
        game.shell.Menus = BuildMenuTree();
        tk.menus = game.shell.Menus;
        LoadLanguageStrings(game);
        for (int n : c.files) tk.files[SoundFileName(game, n)] = {1};

        CountSoundFiles(game);
        EXPECT_EQ(game.sound.SoundCount, c.count);
        for (const char* array : {mnuOptionsSoundsDefsndSnd, mnuOptionsSoundsGoalsndSnd}) {
            std::vector<std::string> shown;
            for (int i = 0; const MenuItem* item = tk.menus.Find(array, i); ++i) {
                shown.push_back(item->Caption);
            }
            EXPECT_EQ(shown, c.captions) << array << " with " << c.files.size() << " files";
        }
    }
}

TEST_F(SoundClipsTest, AddedItemsTakeTheLanguagesPrefixes) {
    g.settings.Language = "DE";
    // The constructor loaded the strings before the language was changed, so they are loaded
    // again. In German the two menus use different prefixes, "Sound " and "Laut ".
    LoadLanguageStrings(g);
    AddSoundFiles({1, 2});
    CountSoundFiles(g);
    EXPECT_EQ(Menu(mnuOptionsSoundsDefsndSnd, 1).Caption, "Sound 2");
    EXPECT_EQ(Menu(mnuOptionsSoundsGoalsndSnd, 1).Caption, "Laut 2");
    EXPECT_EQ(Menu(mnuOptionsSoundsGoalsndSnd, 0).Caption, "Sound 1");
}

TEST_F(SoundClipsTest, SoundFileNamesAreDecimalInTheDataDirectory) {
    EXPECT_EQ(SoundFileName(g, 1), "/opt/vesk/Snd1.wav");
    EXPECT_EQ(SoundFileName(g, 12), "/opt/vesk/Snd12.wav");
}

// A failed load does not return to its caller: it shows the message, saves the nine settings
// through the clean-up and then ends the program.
TEST_F(SoundClipsTest, AMissingFileIsReportedThenTheProgramEndsAfterCleanUp) {
    Clip clip;
    EXPECT_THROW(LoadFileBytes(g, "/opt/vesk/Win.wav", clip), ProgramEnded);
    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_EQ(tk.messageBoxes[0].Text, "Unable to load file /opt/vesk/Win.wav");
    EXPECT_EQ(tk.messageBoxes[0].Title, kApplicationTitle);
    EXPECT_EQ(tk.messageBoxes[0].Buttons, MsgButtons::Ok);
    EXPECT_EQ(tk.settingsWrites, 9);
    EXPECT_EQ(tk.endCount, 1);
}

TEST_F(SoundClipsTest, StartupLoadsTheChosenAndTheWinSounds) {
    AddStartupSounds({1, 2, 3});
    g.settings.MoveSoundIndex = 2;
    g.settings.GoalSoundIndex = 0;
    LoadWinSounds(g);
    // Loads the goal sound as well as the move sound. Index 2 gives Snd3.wav and index 0 gives
    // Snd1.wav.
    LoadMoveSounds(g);
    EXPECT_EQ(g.sound.MoveSound, tk.files["/opt/vesk/Snd3.wav"]);
    EXPECT_EQ(g.sound.GoalSound, tk.files["/opt/vesk/Snd1.wav"]);
    EXPECT_EQ(g.sound.WinSound, tk.files["/opt/vesk/Win.wav"]);
    EXPECT_EQ(g.sound.WinLoopSound, tk.files["/opt/vesk/Win2.wav"]);
    EXPECT_EQ(tk.stopSoundCount, 0);  // nothing held yet, so nothing to stop
}

TEST_F(SoundClipsTest, NoSoundFileAtAllStopsTheStart) {
    // No Snd1.wav: the count is -1, validation picks sound 0, and loading it ends the program.
    AddStartupSounds({});
    // Counting comes before validation, which needs the count to judge the stored indices.
    CountSoundFiles(g);
    ValidateSettings(g);
    EXPECT_THROW(LoadMoveSounds(g), ProgramEnded);
    EXPECT_EQ(tk.messageBoxes.at(0).Text, "Unable to load file /opt/vesk/Snd1.wav");
}

TEST_F(SoundClipsTest, ChoosingASoundStopsPlaybackThenReloadsWithoutPlaying) {
    AddSoundFiles({1, 2});
    // Clips are already held here, so each choice stops playback before replacing one: one stop
    // for the move sound and two for the goal clicks make 3.
    g.sound.MoveSound = {9, 9};
    g.sound.GoalSound = {8};
    MenuClick(g, mnuOptionsSoundsDefsndSnd, 1);
    EXPECT_EQ(g.settings.MoveSoundIndex, 1);
    EXPECT_EQ(g.sound.MoveSound, tk.files["/opt/vesk/Snd2.wav"]);
    EXPECT_EQ(tk.stopSoundCount, 1);
    EXPECT_EQ(tk.processEventsCount, 1);
    EXPECT_TRUE(tk.sounds.empty());

    MenuClick(g, mnuOptionsSoundsGoalsndSnd, 1);
    MenuClick(g, mnuOptionsSoundsGoalsndSnd, 1);  // the checked item reloads the same file
    EXPECT_EQ(g.settings.GoalSoundIndex, 1);
    EXPECT_EQ(g.sound.GoalSound, tk.files["/opt/vesk/Snd2.wav"]);
    EXPECT_EQ(tk.stopSoundCount, 3);
}

// Index 1 asks for Snd2.wav, and only Snd1.wav exists.
TEST_F(SoundClipsTest, ChoosingAVanishedFileEndsTheProgram) {
    AddSoundFiles({1});
    EXPECT_THROW(MenuClick(g, mnuOptionsSoundsDefsndSnd, 1), ProgramEnded);
    EXPECT_EQ(tk.messageBoxes.at(0).Text, "Unable to load file /opt/vesk/Snd2.wav");
}

// The switch is tested inside PlaySoundClip, so callers need no check of their own. While it is
// off, the recorded sounds stay at 1.
TEST_F(SoundClipsTest, PlayingObeysThePlaySoundsSwitch) {
    const Clip clip = {1, 2, 3};
    PlaySoundClip(tk, g.sound, clip);
    ASSERT_EQ(tk.sounds.size(), 1u);
    EXPECT_EQ(tk.sounds[0].Clip, clip);
    EXPECT_EQ(tk.sounds[0].Mode, SoundMode::Async);

    MenuClick(g, mnuOptionsSoundsPlaysounds);
    EXPECT_FALSE(g.sound.PlaySounds);
    PlaySoundClip(tk, g.sound, clip);
    EXPECT_EQ(tk.sounds.size(), 1u);

    MenuClick(g, mnuOptionsSoundsPlaysounds);
    PlaySoundClip(tk, g.sound, clip);
    EXPECT_EQ(tk.sounds.size(), 2u);
}

}  // namespace
}  // namespace vesk
