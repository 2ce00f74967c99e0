/*
 * Feeds key presses to KeyDown and checks the pause switch, the ending of an animation and the two
 * typed phrases that show and hide the debug menu. Keys collect in g.shell.TypedKeys, and a phrase
 * takes effect once the newest keys spell it. P also toggles the pause, which stops the
 * collecting, so the phrases work only because neither contains a P.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "shell/keyboard.h"
#include "support/shell_fixture.h"

namespace vesk {
namespace {

class KeyboardTest : public test::ShellFixture {
  protected:
    // Types text as the window reports it: letters as capitals, space as 32.
    void Type(const std::string& text) {
        // The cast keeps toupper defined for a char with a negative value.
        for (char c : text) KeyDown(g, std::toupper(static_cast<unsigned char>(c)));
    }
    bool DebugMenuShown() { return Menu(mnuTopDebug).Visible; }
};

TEST_F(KeyboardTest, PTogglesThePauseAndEscapeMinimizesEvenWhilePaused) {
    KeyDown(g, KeyP);
    EXPECT_TRUE(g.shell.Paused);
    KeyDown(g, KeyEscape);
    EXPECT_EQ(tk.minimizeCount, 1);
    EXPECT_TRUE(g.shell.Paused);
    KeyDown(g, KeyP);
    EXPECT_FALSE(g.shell.Paused);
}

TEST_F(KeyboardTest, AnyKeyEndsAnAnimationAlsoWhilePaused) {
    g.shell.Paused = true;
    g.play.AnimationDone = false;
    KeyDown(g, 'A');
    EXPECT_TRUE(g.play.AnimationDone);
    EXPECT_TRUE(g.shell.Paused);
}

TEST_F(KeyboardTest, UnlockingPhraseShowsTheDebugMenuAfterAnyPrefix) {
    for (const char* typed : {"reveal the tools", "xyz REVEAL THE TOOLS", "ReVeAl tHe ToOlS"}) {
        SCOPED_TRACE(typed);
        g.settings.DebugMode = false;
        SetMenuVisible(g, mnuTopDebug, -1, false);
        Type(typed);
        EXPECT_TRUE(g.settings.DebugMode);
        EXPECT_TRUE(DebugMenuShown());
        EXPECT_TRUE(tk.menus.Find(mnuTopDebug)->Visible);
        // A match empties the buffer, so the next round starts with no keys left from this one.
        EXPECT_TRUE(g.shell.TypedKeys.empty());
    }
}

TEST_F(KeyboardTest, LockingPhraseHidesTheMenuAgain) {
    Type("reveal the tools");
    Type("close the tools");
    EXPECT_FALSE(g.settings.DebugMode);
    EXPECT_FALSE(DebugMenuShown());
    Type("close the tools");  // with the menu hidden it stays hidden
    EXPECT_FALSE(DebugMenuShown());
    EXPECT_FALSE(g.shell.Paused);
}

TEST_F(KeyboardTest, KeysWithoutACodeEndAnAnimationAndBreakAPhraseModifiersDoNot) {
    g.play.AnimationDone = false;
    KeyDown(g, KeyNone);
    EXPECT_TRUE(g.play.AnimationDone);
    g.play.AnimationDone = false;
    KeyDown(g, KeyShift);
    EXPECT_TRUE(g.play.AnimationDone);
    // KeyNone is stored as a zero character while KeyShift stores nothing, though both ended the
    // animation. Such a zero is what keeps the two halves of the locking phrase from joining
    // below.
    EXPECT_EQ(g.shell.TypedKeys, std::string(1, '\0'));

    // "Reveal The Tools" typed with Shift held for the capitals.
    for (const char* part : {"", "reveal ", "the ", "tools"}) {
        if (*part) Type(part);
        KeyDown(g, KeyShift);
    }
    EXPECT_TRUE(g.settings.DebugMode);
    Type("close the");
    KeyDown(g, KeyNone);
    Type(" tools");
    EXPECT_TRUE(g.settings.DebugMode);
}

TEST_F(KeyboardTest, KeysTypedWhilePausedAreNotCollected) {
    KeyDown(g, KeyP);
    Type("reveal the tools");
    EXPECT_FALSE(g.settings.DebugMode);
    // The P that paused the game was still collected; the sixteen keys after it were not.
    EXPECT_EQ(g.shell.TypedKeys, "P");
}

TEST_F(KeyboardTest, OnlyTheLastSixteenKeysAreKept) {
    Type("a long run of keys hit at random");
    EXPECT_EQ(g.shell.TypedKeys.size(), 16u);
    // The unlocking phrase is sixteen keys long, so it just fits. After these fifteen the buffer
    // still begins with the M of "random", and the final S pushes it out.
    Type("reveal the tool");
    EXPECT_FALSE(g.settings.DebugMode);
    Type("s");
    EXPECT_TRUE(g.settings.DebugMode);
}

}  // namespace
}  // namespace vesk
