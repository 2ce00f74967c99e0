/*
 * Describes the main window's menu in one constant table, kMenuItems, and runs it from there.
 * BuildMenuTree copies the table into a MenuTree, which holds the state that changes; the SetMenu
 * functions change an item in the game's tree and then tell the toolkit. MenuClick goes back to
 * the table for the command of a name. The top menus File and Options have commands too, which
 * bring their items' enabled and checked marks up to date. Sound items after the first are not in
 * the table: AddMenuArrayItem puts them in the tree under the name they share.
 */
#include "shell/menus.h"

#include <algorithm>
#include <stdexcept>

#include "play/keyboard_play.h"
#include "play/new_game.h"
#include "play/play.h"
#include "play/undo.h"
#include "render/board_painter.h"
#include "shell/about.h"
#include "shell/languages.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "shell/sound_files.h"
#include "shell/startup.h"
#include "shell/string_tables.h"

namespace vesk {
namespace {

// Shown until ApplyMenuCaptions gives the sound items their numbered captions in the current
// language.
constexpr const char* kFirstSoundCaption = "Sound 1";

// What choosing an item does: the item's name and its index in a control array (or -1).
using MenuCommand = void (*)(ShellGame& g, const std::string& item, int index);

// One item of the main window's menu tree, each written once here: where it is, what it shows
// (its caption's role in the string table, or a caption of its own that no language changes),
// its key, and what choosing it does (nothing for separators and menus that hold items).
struct MenuItemDesign {
    const char* Name;
    const char* Parent = "";  // empty for a top-level menu
    // A pointer to a member picks the caption out of whichever Strings it is applied to, so one
    // table serves all the languages.
    std::string Strings::*Role = nullptr;
    // Must be set when Role is null, because BuildMenuTree then makes a string of it.
    const char* Caption = nullptr;  // when it has no role
    const char* Shortcut = "";
    bool Hidden = false;
    int Index = -1;  // 0 for the first item of a control array, which more are added after
    MenuCommand Command = nullptr;
};

// A command that needs only the game.
template <auto Command>
void Run(ShellGame& g, const std::string& /*item*/, int /*index*/) {
    Command(g);
}

void FileMenuOpened(ShellGame& g) {
    StopAnimation(g.play);
    SetMenuEnabled(g, mnuFileUndo, -1, g.play.UndoAvailable);
}

// SetMenuChecked changes one item and leaves its neighbours alone, so the sound and language
// groups are cleared before the current choice is checked.
void RefreshOptionsChecks(ShellGame& g) {
    StopAnimation(g.play);
    // Counts from 1 while the items count from 0: with three sounds, i - 1 runs over 0, 1 and 2.
    for (int i = 1; i <= g.sound.SoundCount; ++i) {
        SetMenuChecked(g, mnuOptionsSoundsDefsndSnd, i - 1, false);
        SetMenuChecked(g, mnuOptionsSoundsGoalsndSnd, i - 1, false);
    }
    // A stored index that has no item leaves its group without a check mark, as the setter skips
    // items the tree does not hold.
    SetMenuChecked(g, mnuOptionsSoundsDefsndSnd, g.settings.MoveSoundIndex, true);
    SetMenuChecked(g, mnuOptionsSoundsGoalsndSnd, g.settings.GoalSoundIndex, true);
    g.tk.ProcessEvents();
    SetMenuChecked(g, mnuOptionsRulesDrawOne, -1, g.model.DrawCount == DrawOneCount);
    // Any count other than DrawOneCount shows as draw three, so exactly one of the two is checked.
    SetMenuChecked(g, mnuOptionsRulesDrawThree, -1, g.model.DrawCount != DrawOneCount);
    SetMenuChecked(g, mnuOptionsSoundsPlaysounds, -1, g.sound.PlaySounds);
    for (const Language& language : Languages) SetMenuChecked(g, language.MenuItem, -1, false);
    // A stored code that is not in the Languages table leaves no language checked.
    if (const Language* language = LanguageOfCode(g.settings.Language)) {
        SetMenuChecked(g, language->MenuItem, -1, true);
    }
}

// Help has no marks to refresh when it opens, but it ends a running animation as File and Options
// do.
void StopWhatRuns(ShellGame& g) {
    StopAnimation(g.play);
}

void ChooseLanguage(ShellGame& g, const std::string& item, int /*index*/) {
    // The lookup gives nullptr for an item that is no language's, so this command may be given
    // only to items named in the Languages table.
    g.settings.Language = LanguageOfMenuItem(item)->Code;
    // Comes before ApplyMenuCaptions, which takes its captions from the game's current strings.
    LoadLanguageStrings(g);
    ApplyMenuCaptions(g);
}

// The count is a template argument because Run wraps commands that take the game and nothing else.
template <uint8_t DrawCount>
void ChooseDrawRule(ShellGame& g) {
    g.model.DrawCount = DrawCount;
    RedrawBoard(g);
}

void ShowLayoutOptions(ShellGame& g) {
    g.OpenLayoutDialog();
}

void OpenHelp(ShellGame& g) {
    g.tk.OpenHelp();
}

void ChooseMoveSoundItem(ShellGame& g, const std::string& /*item*/, int index) {
    // An index of -1 means the click named no item of the array, and nothing is chosen.
    if (index >= 0) ChooseMoveSound(g, index);
}

void ChooseGoalSoundItem(ShellGame& g, const std::string& /*item*/, int index) {
    if (index >= 0) ChooseGoalSound(g, index);
}

void DisableDebugging(ShellGame& g) {
    // Cleared before SaveSettings, so that the save finds the new value.
    g.settings.DebugMode = false;
    SetMenuVisible(g, mnuTopDebug, -1, false);
    SaveSettings(g);
}

// The order here is the order of the tree's items. Each Parent must be the Name of another entry,
// and each Name must occur once, since DesignOf stops at the first match. Members left out keep
// the defaults of MenuItemDesign, and those given must follow its order of declaration.
const MenuItemDesign kMenuItems[] = {
    {.Name = mnuTopFile, .Role = &Strings::FileMenuText, .Command = Run<FileMenuOpened>},
    {.Name = mnuFileNewgame,
     .Parent = mnuTopFile,
     .Role = &Strings::NewGameText,
     .Shortcut = "Ctrl+N",
     .Command = Run<NewGameCommand>},
    {.Name = mnuFileUndo,
     .Parent = mnuTopFile,
     .Role = &Strings::UndoText,
     .Shortcut = "Ctrl+Z",
     .Command = Run<UndoLastMove>},
    {.Name = mnuFile_Sep01, .Parent = mnuTopFile, .Caption = kSeparatorCaption},
    {.Name = mnuFileExit,
     .Parent = mnuTopFile,
     .Role = &Strings::ExitText,
     .Command = Run<CleanUpAndEnd>},

    {.Name = mnuTopOptions,
     .Role = &Strings::OptionsMenuText,
     .Command = Run<RefreshOptionsChecks>},
    {.Name = mnuOptionsLayout,
     .Parent = mnuTopOptions,
     .Role = &Strings::LayoutText,
     .Command = Run<ShowLayoutOptions>},
    {.Name = mnuOptions_Sep01, .Parent = mnuTopOptions, .Caption = kSeparatorCaption},
    {.Name = mnuOptionsLanguage, .Parent = mnuTopOptions, .Role = &Strings::LanguageMenuText},
    {.Name = mnuOptionsLanguageEnglish,
     .Parent = mnuOptionsLanguage,
     .Role = &Strings::EnglishText,
     .Command = ChooseLanguage},
    {.Name = mnuLanguage_Sep01, .Parent = mnuOptionsLanguage, .Caption = kSeparatorCaption},
    {.Name = mnuOptionsLanguageNorwegian,
     .Parent = mnuOptionsLanguage,
     .Role = &Strings::NorwegianText,
     .Command = ChooseLanguage},
    {.Name = mnuOptionsLanguageGerman,
     .Parent = mnuOptionsLanguage,
     .Role = &Strings::GermanText,
     .Command = ChooseLanguage},
    {.Name = mnuOptionsSounds, .Parent = mnuTopOptions, .Role = &Strings::SoundsMenuText},
    {.Name = mnuOptionsSoundsDefsnd,
     .Parent = mnuOptionsSounds,
     .Role = &Strings::MoveSoundMenuText},
    {.Name = mnuOptionsSoundsDefsndSnd,
     .Parent = mnuOptionsSoundsDefsnd,
     .Caption = kFirstSoundCaption,
     .Index = 0,
     .Command = ChooseMoveSoundItem},
    {.Name = mnuOptionsSoundsGoalsnd,
     .Parent = mnuOptionsSounds,
     .Role = &Strings::GoalSoundMenuText},
    {.Name = mnuOptionsSoundsGoalsndSnd,
     .Parent = mnuOptionsSoundsGoalsnd,
     .Caption = kFirstSoundCaption,
     .Index = 0,
     .Command = ChooseGoalSoundItem},
    {.Name = mnuOptionsSounds_Sep01, .Parent = mnuOptionsSounds, .Caption = kSeparatorCaption},
    {.Name = mnuOptionsSoundsPlaysounds,
     .Parent = mnuOptionsSounds,
     .Role = &Strings::PlaySoundsText,
     .Command = Run<TogglePlaySounds>},
    {.Name = mnuOptionsRules, .Parent = mnuTopOptions, .Role = &Strings::RulesMenuText},
    {.Name = mnuOptionsRulesDraw, .Parent = mnuOptionsRules, .Role = &Strings::DrawMenuText},
    {.Name = mnuOptionsRulesDrawOne,
     .Parent = mnuOptionsRulesDraw,
     .Role = &Strings::DrawOneText,
     .Command = Run<ChooseDrawRule<DrawOneCount>>},
    {.Name = mnuOptionsRulesDrawThree,
     .Parent = mnuOptionsRulesDraw,
     .Role = &Strings::DrawThreeText,
     .Command = Run<ChooseDrawRule<DrawThreeCount>>},

    // Debug menu: English in every language.
    {.Name = mnuTopDebug, .Caption = "&Debug", .Hidden = true},
    {.Name = mnuDebugWin,
     .Parent = mnuTopDebug,
     .Caption = "Win Game",
     .Command = Run<DebugWinGame>},
    {.Name = mnuDebug_Sep01, .Parent = mnuTopDebug, .Caption = kSeparatorCaption},
    {.Name = mnuDebugNoshuffle,
     .Parent = mnuTopDebug,
     .Caption = "No Shuffle Game",
     .Command = Run<NoShuffleGameCommand>},
    {.Name = mnuDebugResetsettings,
     .Parent = mnuTopDebug,
     .Caption = "Reset Settings",
     .Command = Run<ResetSettingsCommand>},
    {.Name = mnuDebug_Sep02, .Parent = mnuTopDebug, .Caption = kSeparatorCaption},
    {.Name = mnuDebugDisabledebug,
     .Parent = mnuTopDebug,
     .Caption = "Disable Debugging",
     .Command = Run<DisableDebugging>},

    {.Name = mnuTopHelp, .Role = &Strings::HelpMenuText, .Command = Run<StopWhatRuns>},
    {.Name = mnuHelpHelp,
     .Parent = mnuTopHelp,
     .Role = &Strings::IndexText,
     .Command = Run<OpenHelp>},
    {.Name = mnuHelp_Sep01, .Parent = mnuTopHelp, .Caption = kSeparatorCaption},
    {.Name = mnuHelpAbout,
     .Parent = mnuTopHelp,
     .Role = &Strings::AboutText,
     .Command = Run<ShowAbout>},
};

// Goes by name alone, so every sound item of an array finds the entry of the first one and shares
// its command, which tells them apart by the index it is passed.
const MenuItemDesign* DesignOf(const std::string& name) {
    for (const MenuItemDesign& design : kMenuItems) {
        if (name == design.Name) return &design;
    }
    return nullptr;
}

MenuItem MakeItem(const std::string& name, int index, const std::string& parent,
                  const std::string& caption) {
    MenuItem item;
    item.Name = name;
    item.Index = index;
    item.Parent = parent;
    item.Caption = caption;
    return item;
}

// Checks the name but not the index: a known name with an index not in the tree passes, and
// FindItem then gives nullptr.
void RequireItemName(const std::string& name) {
    if (!IsMenuItemName(name)) throw std::logic_error("no menu item is named \"" + name + "\"");
}

// The item of the game's tree, or nullptr when the tree does not hold it (yet).
MenuItem* FindItem(ShellGame& g, const std::string& name, int index) {
    RequireItemName(name);
    return g.shell.Menus.Find(name, index);
}

}  // namespace

// Name and index must both match: a plain item is found with -1, the first of a control array with
// 0. The pointer leads into Items, so it must not be kept across AddMenuArrayItem, which inserts
// there.
MenuItem* MenuTree::Find(const std::string& name, int index) {
    auto it = std::find_if(Items.begin(), Items.end(), [&](const MenuItem& item) {
        return item.Name == name && item.Index == index;
    });
    return it == Items.end() ? nullptr : &*it;
}

const MenuItem* MenuTree::Find(const std::string& name, int index) const {
    // The search changes nothing, so the cast only lets both overloads share it.
    return const_cast<MenuTree*>(this)->Find(name, index);
}

bool MenuTree::HasChildren(const std::string& name) const {
    return std::any_of(Items.begin(), Items.end(),
                       [&](const MenuItem& item) { return item.Parent == name; });
}

bool IsMenuItemName(const std::string& name) {
    return DesignOf(name) != nullptr;
}

MenuTree BuildMenuTree() {
    // The tree starts in English; ApplyMenuCaptions later replaces the captions that have a role.
    const Strings en = EnglishStrings();
    MenuTree tree;
    for (const MenuItemDesign& design : kMenuItems) {
        MenuItem item = MakeItem(design.Name, design.Index, design.Parent,
                                 design.Role ? en.*design.Role : design.Caption);
        item.Shortcut = design.Shortcut;
        item.Visible = !design.Hidden;
        tree.Items.push_back(item);
    }
    return tree;
}

// As in the three setters below, an unknown name throws while an item that is not in the tree is
// passed over in silence. The toolkit is told after the change, so that it is handed the new
// state.
void SetMenuCaption(ShellGame& g, const std::string& name, int index, const std::string& caption) {
    if (MenuItem* item = FindItem(g, name, index)) {
        item->Caption = caption;
        g.tk.MenuItemChanged(*item);
    }
}

void SetMenuChecked(ShellGame& g, const std::string& name, int index, bool checked) {
    if (MenuItem* item = FindItem(g, name, index)) {
        item->Checked = checked;
        g.tk.MenuItemChanged(*item);
    }
}

void SetMenuEnabled(ShellGame& g, const std::string& name, int index, bool enabled) {
    if (MenuItem* item = FindItem(g, name, index)) {
        item->Enabled = enabled;
        g.tk.MenuItemChanged(*item);
    }
}

void SetMenuVisible(ShellGame& g, const std::string& name, int index, bool visible) {
    if (MenuItem* item = FindItem(g, name, index)) {
        item->Visible = visible;
        g.tk.MenuItemChanged(*item);
    }
}

void AddMenuArrayItem(ShellGame& g, const std::string& name, int index,
                      const std::string& caption) {
    auto& items = g.shell.Menus.Items;
    // Adding an index that is already there only renames it, so the call can be repeated without
    // doubling items.
    if (FindItem(g, name, index)) {
        SetMenuCaption(g, name, index, caption);
        return;
    }
    // The new item goes right after the array's last item, under the same parent.
    auto last = std::find_if(items.rbegin(), items.rend(),
                             [&](const MenuItem& item) { return item.Name == name; });
    // With no item of that name in the tree, there is no parent to copy and no place to insert.
    if (last == items.rend()) return;
    // Made before the insertion, after which the iterator may no longer be used; MakeItem copies
    // the parent's name.
    MenuItem added = MakeItem(name, index, last->Parent, caption);
    // The base of a reverse iterator is the position after its element: with items A0, A1, B and
    // last at A1, it is B's position, so A2 goes in between A1 and B.
    items.insert(last.base(), added);
    g.tk.MenuItemAdded(added);
}

void ApplyMenuCaptions(ShellGame& g) {
    const Strings& text = g.shell.Text;
    for (const MenuItemDesign& design : kMenuItems) {
        // Entries with a role are all plain items, hence the index -1. Those with a caption of
        // their own, such as separators and the Debug menu, stay as they are.
        if (design.Role) SetMenuCaption(g, design.Name, -1, text.*design.Role);
    }
    for (int i = 0; i < g.sound.SoundCount; ++i) {
        // Captions count from 1: the item with index 0 ends in "1".
        const std::string number = std::to_string(i + 1);
        SetMenuCaption(g, mnuOptionsSoundsDefsndSnd, i, text.MoveSoundItemPrefix + number);
        SetMenuCaption(g, mnuOptionsSoundsGoalsndSnd, i, text.GoalSoundItemPrefix + number);
    }
    g.tk.SetCaption(text.TitleText);
}

void NewGameCommand(ShellGame& g) {
    // The question and its buttons speak the current language; the game's other boxes are English.
    const Strings& text = g.shell.Text;
    const MsgResult answer =
        AskQuestion(g, text.NewGameQuestion, text.NewGameTitle, MsgButtons::YesNo,
                    {text.YesButtonText, text.NoButtonText});
    // Any answer but Yes leaves the current game as it is.
    if (answer == MsgResult::Yes) NewGame(g, DeckOrder::Shuffled);
}

// Asks nothing first, unlike NewGameCommand. The deck is built just before the deal because
// NewGame is told to take it as it stands.
void NoShuffleGameCommand(ShellGame& g) {
    BuildDeck(g.model);
    NewGame(g, DeckOrder::AsItStands);
}

void MenuClick(ShellGame& g, const std::string& name, int index) {
    // Throws before anything has changed, and makes sure that DesignOf below does not return
    // nullptr. Entries without a command, such as separators, run nothing.
    RequireItemName(name);
    if (MenuCommand command = DesignOf(name)->Command) command(g, name, index);
    // Whatever the command did to the board, the keyboard's focus keeps up with it.
    FollowBoardWithFocus(g);
}

}  // namespace vesk
