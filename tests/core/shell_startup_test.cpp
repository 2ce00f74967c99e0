/*
 * Drives the shell's start and close against a fake toolkit and checks what that toolkit recorded.
 * A test first sets the screen, sound files and stored settings it needs, then calls Main, and for
 * the closing tests Unload. The startup sounds have to exist before Main, because a missing one
 * ends the program. Ending is seen as a ProgramEnded exception, which returns control to the test.
 */
#include <gtest/gtest.h>

#include <utility>

#include "shell/sound_files.h"
#include "support/shell_fixture.h"

namespace vesk {
namespace {

using test::FakeToolkit;
using test::ProgramEnded;

class StartupTest : public test::ShellFixture {};

// Each side is compared on its own and the limit itself passes: 799x600 and 800x599 are one pixel
// short and count as too small.
TEST(ScreenCheckTest, AsksBelow800By600) {
    const struct {
        int w, h;
        bool tooSmall;
    } cases[] = {{800, 600, false},
                 {1024, 768, false},
                 {799, 600, true},
                 {800, 599, true},
                 {640, 480, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ScreenTooSmall(c.w, c.h), c.tooSmall) << c.w << "x" << c.h;
}

// Refusal makes Main return false before any setting is read and before the window is loaded. It
// returns rather than ending the program, hence the end count of 0.
TEST_F(StartupTest, DecliningTheScreenQuestionTouchesNothing) {
    tk.screenWidth = 799;
    tk.answers = {MsgResult::No};
    EXPECT_FALSE(Main(g));
    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    const test::MessageBoxCall& box = tk.messageBoxes[0];
    EXPECT_EQ(box.Text,
              "This game was designed for a\nscreen resolution of 800x600 pixels\nor higher. You "
              "should change the screen\nresolution before playing this game.\n\nDo you want to "
              "ignore these errors and proceed?");
    EXPECT_EQ(box.Title, "Error(s) Reported At Startup:");
    EXPECT_EQ(box.Buttons, MsgButtons::YesNoOnly);
    EXPECT_EQ(box.Icon, MsgIcon::Exclamation);
    EXPECT_EQ(tk.settingsReads, 0);
    EXPECT_EQ(tk.settingsWrites, 0);
    EXPECT_FALSE(tk.windowLoaded);
    EXPECT_EQ(tk.endCount, 0);
}

TEST_F(StartupTest, AcceptingTheScreenQuestionStartsAsUsual) {
    tk.screenHeight = 599;
    AddStartupSounds();
    EXPECT_TRUE(Main(g));
    EXPECT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_TRUE(tk.windowShown);
}

TEST_F(StartupTest, MainPlacesTheWindowLoadsEverythingAndDeals) {
    tk.screenWidth = 1024;
    tk.clientWidth = 646;
    tk.clientHeight = 486;
    tk.tick = 5000;
    AddStartupSounds({1, 2, 3});
    StoreSetting("OrdinaryMove", "2");
    StoreSetting("Version", "Debug");

    ASSERT_TRUE(Main(g));
    EXPECT_TRUE(tk.messageBoxes.empty());
    // The window is centred across the screen: (1024 - 646) / 2 = 189. The extra parentheses stop
    // the macro from splitting its arguments at the commas inside the array.
    EXPECT_EQ((std::array<int, 4>{tk.windowLeft, tk.windowTop, tk.windowWidth, tk.windowHeight}),
              (std::array<int, 4>{189, 0, 646, 524}));
    EXPECT_EQ(g.render.BoardWidth, 646);
    EXPECT_EQ(g.render.BoardHeight, 486);
    EXPECT_EQ(g.shell.DataPath, "/opt/vesk/");
    EXPECT_EQ(g.shell.SettingsSection, "tester");
    // The window shows the dealt board whole.
    EXPECT_EQ(tk.markedRects.back(), (std::array<int, 4>{0, 0, 646, 486}));
    EXPECT_TRUE(tk.Screen().Pixels == g.render.BoardSurface.DC.Pixels);
    EXPECT_EQ(tk.caption, "Talvira Solitaire 1.01");
    EXPECT_TRUE(tk.menus.Find(mnuTopDebug)->Visible);
    EXPECT_EQ(g.sound.SoundCount, 3);
    // Stored indices count from 0 and file numbers from 1, so an OrdinaryMove of 2 loads Snd3.wav.
    EXPECT_EQ(g.sound.MoveSound, tk.files["/opt/vesk/Snd3.wav"]);
    EXPECT_EQ(g.sound.GoalSound, tk.files["/opt/vesk/Snd2.wav"]);
    EXPECT_EQ(g.sound.WinLoopSound, tk.files["/opt/vesk/Win2.wav"]);
    // The seven columns take 1 + 2 + ... + 7 = 28 of the 52 cards, which leaves 24.
    EXPECT_EQ(g.model.Piles[StockPile].Count, 24);
    EXPECT_EQ(g.model.Piles[LastColumn].Count, 7);
    EXPECT_FALSE(g.play.UndoAvailable);
    EXPECT_TRUE(tk.timerEnabled);
    EXPECT_GE(g.model.GameStartTick, 5000u);
    EXPECT_EQ(tk.processEventsCount, 1);
    EXPECT_TRUE(tk.windowShown);
    EXPECT_EQ(tk.settingsWrites, 0);
}

// Item 0 is already in the menu tree, so counting the files captions only the items it adds.
// Choosing German relabels item 0 too, even though DE was already the language.
TEST_F(StartupTest, FirstSoundItemKeepsItsDesignCaptionUntilTheLanguageChanges) {
    AddStartupSounds({1, 2});
    StoreSetting("Language", "DE");
    ASSERT_TRUE(Main(g));
    EXPECT_EQ(tk.caption, "Talvira Patience 1.01");
    EXPECT_EQ(tk.menus.Find(mnuOptionsSoundsGoalsndSnd, 0)->Caption, "Sound 1");
    EXPECT_EQ(tk.menus.Find(mnuOptionsSoundsGoalsndSnd, 1)->Caption, "Laut 2");
    MenuClick(g, mnuOptionsLanguageGerman);
    EXPECT_EQ(tk.menus.Find(mnuOptionsSoundsGoalsndSnd, 0)->Caption, "Laut 1");
}

// The root must stay "/" and an empty directory becomes "./", which keeps the path relative
// instead of pointing at the root.
TEST(DataPathTest, EndsInExactlyOneSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/vesk", "/opt/vesk/"},
        {"/opt/vesk/", "/opt/vesk/"},
        {"/opt/vesk//", "/opt/vesk/"},
        {"/", "/"},
        {"//", "/"},
        {"", "./"},
    };
    for (const auto& [dir, path] : cases) EXPECT_EQ(MakeDataPath(dir), path) << dir;
}

// Only outer spaces go, and a name of nothing but spaces counts as empty.
TEST(SettingsSectionTest, TrimmedNameOrDefault) {
    const std::pair<const char*, const char*> cases[] = {
        {"tester", "tester"}, {"  anna b ", "anna b"}, {"", "$Default$"}, {"   ", "$Default$"}};
    for (const auto& [name, section] : cases) EXPECT_EQ(MakeSettingsSection(name), section) << name;
}

TEST_F(StartupTest, AnEmptyUserNameSavesUnderTheDefaultSection) {
    tk.userName = "";
    AddStartupSounds();
    ASSERT_TRUE(Main(g));
    EXPECT_THROW(Unload(g), ProgramEnded);
    EXPECT_EQ(tk.settings.count("VeskSol/$Default$/Version"), 1u);
}

TEST_F(StartupTest, ClosingTheWindowFreesEverythingStopsSoundAndSaves) {
    AddStartupSounds();
    ASSERT_TRUE(Main(g));
    g.model.DrawCount = 3;
    EXPECT_THROW(Unload(g), ProgramEnded);
    EXPECT_EQ(tk.endCount, 1);
    EXPECT_EQ(tk.stopSoundCount, 1);
    EXPECT_EQ(tk.settingsWrites, 9);
    EXPECT_EQ(StoredSetting("Draw"), "3");
    for (const Picture* p :
         {&g.render.BoardSurface, &g.render.BackgroundSurface, &g.render.DragSurface}) {
        EXPECT_TRUE(p->DC.IsNull());
    }
    EXPECT_EQ(g.model.Deck[1].Rank, 0);
    EXPECT_EQ(g.model.Piles[StockPile].Count, 0);
}

// A toolkit whose sound system fails when told to stop.
class FailingStopToolkit : public FakeToolkit {
  public:
    void StopSound() override { throw std::runtime_error("no sound system"); }
};

// Main is not run here, so the section is set by hand. CleanUp has to absorb the exception from
// StopSound and carry on, or the nine settings would not be written.
TEST(CleanUpTest, AFailingStepDoesNotKeepTheSettingsFromBeingSaved) {
    FailingStopToolkit tk;
    Game g{tk};
    g.shell.SettingsSection = "tester";
    EXPECT_NO_THROW(CleanUp(g));
    EXPECT_EQ(tk.settingsWrites, 9);
}

}  // namespace
}  // namespace vesk
