/*
 * Drives the menus as a player would, through MenuClick, and checks what the commands change in
 * the game, in the toolkit's menus and in the stored settings. The menu items live in two places:
 * the game's tree in g.shell.Menus and the toolkit's in tk.menus, and the tests look at one or the
 * other depending on whether structure or display matters. Message boxes, event passes and the end
 * of the program are scripted or counted by the fake toolkit. Sound items beyond the first have to
 * be added before a test can look at them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "render/status_bar.h"
#include "shell/game_clock.h"
#include "shell/sound_files.h"
#include "support/shell_fixture.h"

namespace vesk {
namespace {

using test::ProgramEnded;

// Starts each test with the language strings loaded and the captions applied to the menus, so that
// a test can read real captions without going through the whole start-up.
class MenusTest : public test::ShellFixture {
  protected:
    MenusTest() {
        LoadLanguageStrings(g);
        ApplyMenuCaptions(g);
    }
    // The names of a menu's direct children, in display order.
    std::vector<std::string> Children(const std::string& parent) {
        // Filters the flat item list by parent name, so the result keeps the order of the list.
        // Top-level items have an empty parent, which is why Children("") gives the menu bar. A
        // negative Index marks a plain item; an array item gets its index appended, as all items
        // of one array share a name.
        std::vector<std::string> names;
        for (const MenuItem& item : g.shell.Menus.Items) {
            if (item.Parent == parent) {
                names.push_back(item.Index < 0
                                    ? item.Name
                                    : item.Name + "(" + std::to_string(item.Index) + ")");
            }
        }
        return names;
    }
    // How Children names item `index` of a control array.
    static std::string Arrayed(const char* name, int index) {
        // Must build the same text as Children, or the comparisons of the sound arrays fail.
        return std::string(name) + "(" + std::to_string(index) + ")";
    }
};

TEST_F(MenusTest, TreeHoldsEveryItemInDisplayOrder) {
    using Names = std::vector<std::string>;
    // Whole lists are compared, so an item that is missing, added or moved fails the test, not
    // just a renamed one.
    EXPECT_EQ(Children(""), (Names{mnuTopFile, mnuTopOptions, mnuTopDebug, mnuTopHelp}));
    EXPECT_EQ(Children(mnuTopFile),
              (Names{mnuFileNewgame, mnuFileUndo, mnuFile_Sep01, mnuFileExit}));
    EXPECT_EQ(Children(mnuTopOptions),
              (Names{mnuOptionsLayout, mnuOptions_Sep01, mnuOptionsLanguage, mnuOptionsSounds,
                     mnuOptionsRules}));
    EXPECT_EQ(Children(mnuOptionsLanguage),
              (Names{mnuOptionsLanguageEnglish, mnuLanguage_Sep01, mnuOptionsLanguageNorwegian,
                     mnuOptionsLanguageGerman}));
    EXPECT_EQ(Children(mnuOptionsSounds),
              (Names{mnuOptionsSoundsDefsnd, mnuOptionsSoundsGoalsnd, mnuOptionsSounds_Sep01,
                     mnuOptionsSoundsPlaysounds}));
    // A new tree holds only item 0 of each sound array; the items for further sounds are added
    // later with AddMenuArrayItem.
    EXPECT_EQ(Children(mnuOptionsSoundsDefsnd), (Names{Arrayed(mnuOptionsSoundsDefsndSnd, 0)}));
    EXPECT_EQ(Children(mnuOptionsSoundsGoalsnd), (Names{Arrayed(mnuOptionsSoundsGoalsndSnd, 0)}));
    EXPECT_EQ(Children(mnuOptionsRules), (Names{mnuOptionsRulesDraw}));
    EXPECT_EQ(Children(mnuOptionsRulesDraw),
              (Names{mnuOptionsRulesDrawOne, mnuOptionsRulesDrawThree}));
    EXPECT_EQ(Children(mnuTopDebug),
              (Names{mnuDebugWin, mnuDebug_Sep01, mnuDebugNoshuffle, mnuDebugResetsettings,
                     mnuDebug_Sep02, mnuDebugDisabledebug}));
    EXPECT_EQ(Children(mnuTopHelp), (Names{mnuHelpHelp, mnuHelp_Sep01, mnuHelpAbout}));

    EXPECT_EQ(Menu(mnuFileNewgame).Shortcut, "Ctrl+N");
    EXPECT_EQ(Menu(mnuFileUndo).Shortcut, "Ctrl+Z");
    EXPECT_TRUE(Menu(mnuDebug_Sep02).IsSeparator());
    // The Debug menu is part of the tree from the start but hidden, and is shown when the settings
    // turn debug mode on.
    EXPECT_FALSE(Menu(mnuTopDebug).Visible);
    EXPECT_EQ(Menu(mnuOptionsSoundsDefsndSnd, 0).Caption, "Sound 1");
}

TEST_F(MenusTest, SwitchingLanguageRecaptionsMenusAndTitleAtOnce) {
    // The count agrees with the items 0 and 1 that each sound array holds once the two additions
    // below are made.
    g.sound.SoundCount = 2;
    const struct {
        const char* item;
        const char* file;
        const char* title;
        const char* moveItem;
        const char* goalItem;
    } cases[] = {
        {mnuOptionsLanguageGerman, "&Datei", "Talvira Patience 1.01", "Sound 2", "Laut 2"},
        {mnuOptionsLanguageNorwegian, "&Fil", "Talvira Kabal 1.01", "Lyd 2", "Lyd 2"},
        {mnuOptionsLanguageEnglish, "&File", "Talvira Solitaire 1.01", "Sound 2", "Sound 2"},
    };
    // The caption "x" appears in no expected row, so finding "Sound 2" or "Lyd 2" afterwards
    // proves that the language switch wrote the captions of added items too.
    AddMenuArrayItem(g, mnuOptionsSoundsDefsndSnd, 1, "x");
    AddMenuArrayItem(g, mnuOptionsSoundsGoalsndSnd, 1, "x");
    // No status bar is laid out here, so the title is put in by hand; the loop then shows that a
    // language switch leaves it alone.
    tk.panelText[1] = kStatusTitle;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        MenuClick(g, c.item);
        EXPECT_EQ(tk.menus.Find(mnuTopFile)->Caption, c.file);
        EXPECT_EQ(tk.caption, c.title);
        EXPECT_EQ(tk.menus.Find(mnuOptionsSoundsDefsndSnd, 1)->Caption, c.moveItem);
        EXPECT_EQ(tk.menus.Find(mnuOptionsSoundsGoalsndSnd, 1)->Caption, c.goalItem);
        // Debug captions and the status title stay English.
        EXPECT_EQ(tk.menus.Find(mnuTopDebug)->Caption, "&Debug");
        EXPECT_EQ(tk.menus.Find(mnuDebugDisabledebug)->Caption, "Disable Debugging");
        EXPECT_EQ(tk.panelText[1], "Talvira Solitaire 1.01");
    }
    // Choosing a language changes the running game only. Nothing is written until a command that
    // saves, such as Exit, is used.
    EXPECT_EQ(tk.settingsWrites, 0);
}

TEST_F(MenusTest, NewGameBoxSpeaksTheCurrentLanguageButtonsIncluded) {
    const struct {
        const char* item;
        const char* title;
        const char* text;
        const char* yes;
        const char* no;
    } cases[] = {
        {mnuOptionsLanguageGerman, "Neues Spiel starten?",
         "Dies beendet das laufande Spiel. Sind Sie sicher?", "&Ja", "&Nein"},
        {mnuOptionsLanguageNorwegian, "Nytt Spill?",
         "Dette vil avslutte gjeldende spill. Vil du fortsette?", "&Ja", "&Nei"},
        {mnuOptionsLanguageEnglish, "Start New Game?",
         "This will end the current game. Do you wish to continue?", "&Yes", "&No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        MenuClick(g, c.item);
        // Drops the boxes of earlier passes, so that the size check and index 0 below speak of
        // this language's box alone.
        tk.messageBoxes.clear();
        // The answer No declines the new game, so the loop can go on to the next language with the
        // same game.
        tk.answers = {MsgResult::No};
        MenuClick(g, mnuFileNewgame);
        ASSERT_EQ(tk.messageBoxes.size(), 1u);
        EXPECT_EQ(tk.messageBoxes[0].Title, c.title);
        EXPECT_EQ(tk.messageBoxes[0].Text, c.text);
        EXPECT_EQ(tk.messageBoxes[0].Captions.Yes, c.yes);
        EXPECT_EQ(tk.messageBoxes[0].Captions.No, c.no);
    }
}

TEST_F(MenusTest, OpeningOptionsChecksExactlyTheCurrentChoices) {
    g.sound.SoundCount = 3;
    // Item 0 is already in the tree, so adding 1 and 2 gives three items per array, in step with
    // SoundCount.
    for (int i = 1; i < 3; ++i) {
        AddMenuArrayItem(g, mnuOptionsSoundsDefsndSnd, i, "s");
        AddMenuArrayItem(g, mnuOptionsSoundsGoalsndSnd, i, "s");
    }
    // Writes the check marks of one array as text, one character per item: ".x." means that item 1
    // alone of three is checked. Comparing the whole text also catches an old mark left over from
    // the previous row.
    auto checks = [&](const std::string& name) {
        std::string marks;
        for (const MenuItem& item : tk.menus.Items) {
            if (item.Name == name) marks += item.Checked ? 'x' : '.';
        }
        return marks;
    };
    const struct {
        int16_t move, goal;
        uint8_t draw;
        bool sounds;
        const char* language;
        const char* moveMarks;
        const char* goalMarks;
        const char* checkedLanguage;
    } cases[] = {
        {0, 1, 1, true, "EN", "x..", ".x.", mnuOptionsLanguageEnglish},
        {2, 2, 3, false, "NO", "..x", "..x", mnuOptionsLanguageNorwegian},
        {1, 0, 1, true, "DE", ".x.", "x..", mnuOptionsLanguageGerman},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        g.settings.MoveSoundIndex = c.move;
        g.settings.GoalSoundIndex = c.goal;
        g.model.DrawCount = c.draw;
        g.sound.PlaySounds = c.sounds;
        g.settings.Language = c.language;
        // Reset in each pass, so that the flag being true afterwards can only come from opening
        // the menu.
        g.play.AnimationDone = false;
        MenuClick(g, mnuTopOptions);
        EXPECT_TRUE(g.play.AnimationDone);
        EXPECT_EQ(checks(mnuOptionsSoundsDefsndSnd), c.moveMarks);
        EXPECT_EQ(checks(mnuOptionsSoundsGoalsndSnd), c.goalMarks);
        EXPECT_EQ(tk.menus.Find(mnuOptionsRulesDrawOne)->Checked, c.draw == 1);
        EXPECT_EQ(tk.menus.Find(mnuOptionsRulesDrawThree)->Checked, c.draw != 1);
        EXPECT_EQ(tk.menus.Find(mnuOptionsSoundsPlaysounds)->Checked, c.sounds);
        // Looks at all three languages, so a mark that stays on the previous language fails as
        // well as one missing from the current language.
        for (const char* lang :
             {mnuOptionsLanguageEnglish, mnuOptionsLanguageGerman, mnuOptionsLanguageNorwegian}) {
            EXPECT_EQ(tk.menus.Find(lang)->Checked, std::string(lang) == c.checkedLanguage) << lang;
        }
    }
}

TEST_F(MenusTest, OptionsRefreshLetsEventsRunBetweenSoundAndRuleMarks) {
    g.sound.SoundCount = 1;
    // With one card drawn, the draw-one item is due to be checked by the refresh. Finding it
    // unchecked inside the callback therefore shows that the rule marks come after the event pass.
    g.model.DrawCount = 1;
    tk.onProcessEvents = [&] {
        // Sound marks are already set, rule marks not yet.
        EXPECT_TRUE(tk.menus.Find(mnuOptionsSoundsDefsndSnd, 0)->Checked);
        EXPECT_FALSE(tk.menus.Find(mnuOptionsRulesDrawOne)->Checked);
    };
    MenuClick(g, mnuTopOptions);
    // Also proves that the callback ran; without this, its expectations could be skipped
    // unnoticed.
    EXPECT_EQ(tk.processEventsCount, 1);
}

TEST_F(MenusTest, OpeningAMenuEndsAnAnimationAndFileShowsUndoState) {
    // File and Help are covered here; the Options menu is checked for the same effect in the test
    // of its check marks.
    for (const char* top : {mnuTopFile, mnuTopHelp}) {
        g.play.AnimationDone = false;
        MenuClick(g, top);
        EXPECT_TRUE(g.play.AnimationDone) << top;
    }
    g.play.UndoAvailable = false;
    MenuClick(g, mnuTopFile);
    EXPECT_FALSE(tk.menus.Find(mnuFileUndo)->Enabled);
    g.play.UndoAvailable = true;
    MenuClick(g, mnuTopFile);
    EXPECT_TRUE(tk.menus.Find(mnuFileUndo)->Enabled);
}

TEST_F(MenusTest, DrawRuleChangesAtOnceAndKeepsWasteTaken) {
    // A value other than zero, so that a rule change which cleared the count would be noticed.
    g.model.WasteTaken = 2;
    MenuClick(g, mnuOptionsRulesDrawThree);
    EXPECT_EQ(g.model.DrawCount, 3);
    EXPECT_EQ(g.model.WasteTaken, 2);
    MenuClick(g, mnuOptionsRulesDrawOne);
    EXPECT_EQ(g.model.DrawCount, 1);
}

TEST_F(MenusTest, HelpIndexOpensHelp) {
    MenuClick(g, mnuHelpHelp);
    EXPECT_EQ(tk.helpOpened, 1);
}

TEST_F(MenusTest, DisableDebuggingHidesTheMenuAndSavesAtOnce) {
    g.settings.DebugMode = true;
    // The menu is hidden in a new tree, so it must be shown first for the later check to prove
    // anything.
    SetMenuVisible(g, mnuTopDebug, -1, true);
    MenuClick(g, mnuDebugDisabledebug);
    EXPECT_FALSE(g.settings.DebugMode);
    EXPECT_FALSE(tk.menus.Find(mnuTopDebug)->Visible);
    // One complete save is nine writes, one for each setting.
    EXPECT_EQ(tk.settingsWrites, 9);
    EXPECT_EQ(StoredSetting("Version"), "Release");
}

// A misspelt name is a fault of the program, never a command that silently does nothing: every
// way in refuses it, and every name of the tree passes.
TEST_F(MenusTest, AnUnknownItemNameIsAProgrammingError) {
    // One letter too many makes a name that no item has, while staying close to a real slip of the
    // keyboard.
    const std::string typo = std::string(mnuFileUndo) + "o";
    EXPECT_THROW(SetMenuCaption(g, typo, -1, "&Undo"), std::logic_error);
    EXPECT_THROW(SetMenuChecked(g, typo, -1, true), std::logic_error);
    EXPECT_THROW(SetMenuEnabled(g, typo, -1, true), std::logic_error);
    EXPECT_THROW(SetMenuVisible(g, typo, -1, true), std::logic_error);
    EXPECT_THROW(AddMenuArrayItem(g, typo, 1, "Sound 2"), std::logic_error);
    EXPECT_THROW(MenuClick(g, typo), std::logic_error);
    EXPECT_THROW(MenuClick(g, ""), std::logic_error);

    // Walks a newly built tree, not the game's own, because the setter changes the latter. Each
    // item is given the Enabled value it has in the new tree, so the call tests the name without
    // choosing a new state.
    for (const MenuItem& item : BuildMenuTree().Items) {
        EXPECT_TRUE(IsMenuItemName(item.Name)) << item.Name;
        EXPECT_NO_THROW(SetMenuEnabled(g, item.Name, item.Index, item.Enabled)) << item.Name;
    }
    // An array item that was never added is a known name: it is left alone.
    EXPECT_NO_THROW(SetMenuChecked(g, mnuOptionsSoundsDefsndSnd, 7, true));
    // The setter must not create the item it was asked to check.
    EXPECT_EQ(g.shell.Menus.Find(mnuOptionsSoundsDefsndSnd, 7), nullptr);
}

TEST_F(MenusTest, ExitSavesAndEnds) {
    // The end of the program reaches the test as an exception, so MenuClick does not return here.
    // The nine writes counted below were made by the time it arrives.
    EXPECT_THROW(MenuClick(g, mnuFileExit), ProgramEnded);
    EXPECT_EQ(tk.endCount, 1);
    EXPECT_EQ(tk.settingsWrites, 9);
}

TEST_F(MenusTest, ArrayItemsAreAddedBelowTheLastOne) {
    // Indexes are added in rising order after the existing 0. The caller gives no parent: the new
    // item takes its place in the submenu that holds the array.
    AddMenuArrayItem(g, mnuOptionsSoundsDefsndSnd, 1, "Sound 2");
    AddMenuArrayItem(g, mnuOptionsSoundsDefsndSnd, 2, "Sound 3");
    EXPECT_EQ(Children(mnuOptionsSoundsDefsnd),
              (std::vector<std::string>{Arrayed(mnuOptionsSoundsDefsndSnd, 0),
                                        Arrayed(mnuOptionsSoundsDefsndSnd, 1),
                                        Arrayed(mnuOptionsSoundsDefsndSnd, 2)}));
    EXPECT_EQ(Menu(mnuOptionsSoundsDefsndSnd, 2).Caption, "Sound 3");
    // The toolkit's tree is checked as well, since the lines above may pass with the item in the
    // game's tree alone.
    EXPECT_EQ(tk.menus.Find(mnuOptionsSoundsDefsndSnd, 2)->Parent, mnuOptionsSoundsDefsnd);
}

}  // namespace
}  // namespace vesk
