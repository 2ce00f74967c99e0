#include "shell/menus.h"

#include <algorithm>
#include <stdexcept>

#include "play/keyboard_play.h"
#include "play/new_game.h"
#include "play/play.h"
#include "play/undo.h"
#include "render/board_painter.h"
#include "shell/about.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "shell/sound_files.h"
#include "shell/startup.h"
#include "shell/string_tables.h"

namespace vesk {
namespace {

constexpr const char* kFirstSoundCaption = "Sound 1";

MenuItem Item(const std::string& name, const std::string& parent, const std::string& caption,
              const std::string& shortcut = {}) {
    MenuItem item;
    item.Name = name;
    item.Parent = parent;
    item.Caption = caption;
    item.Shortcut = shortcut;
    return item;
}

MenuItem Separator(const std::string& name, const std::string& parent) {
    return Item(name, parent, kSeparatorCaption);
}

MenuItem ArrayItem(const std::string& name, int index, const std::string& parent,
                   const std::string& caption) {
    MenuItem item = Item(name, parent, caption);
    item.Index = index;
    return item;
}

// Sets the caption of one menu item from a role of the string table.
struct RoleCaption {
    const char* name;
    std::string Strings::*role;
};

const RoleCaption kRoleCaptions[] = {
    {mnuTopFile, &Strings::FileMenuText},
    {mnuFileNewgame, &Strings::NewGameText},
    {mnuFileUndo, &Strings::UndoText},
    {mnuFileExit, &Strings::ExitText},
    {mnuTopOptions, &Strings::OptionsMenuText},
    {mnuOptionsLayout, &Strings::LayoutText},
    {mnuOptionsLanguage, &Strings::LanguageMenuText},
    {mnuOptionsLanguageEnglish, &Strings::EnglishText},
    {mnuOptionsLanguageNorwegian, &Strings::NorwegianText},
    {mnuOptionsLanguageGerman, &Strings::GermanText},
    {mnuOptionsSounds, &Strings::SoundsMenuText},
    {mnuOptionsSoundsDefsnd, &Strings::MoveSoundMenuText},
    {mnuOptionsSoundsGoalsnd, &Strings::GoalSoundMenuText},
    {mnuOptionsSoundsPlaysounds, &Strings::PlaySoundsText},
    {mnuOptionsRules, &Strings::RulesMenuText},
    {mnuOptionsRulesDraw, &Strings::DrawMenuText},
    {mnuOptionsRulesDrawOne, &Strings::DrawOneText},
    {mnuOptionsRulesDrawThree, &Strings::DrawThreeText},
    {mnuTopHelp, &Strings::HelpMenuText},
    {mnuHelpHelp, &Strings::IndexText},
    {mnuHelpAbout, &Strings::AboutText},
};

void SwitchLanguage(ShellGame& g, const char* code) {
    g.settings.Language = code;
    LoadLanguageStrings(g);
    ApplyMenuCaptions(g);
}

void ChooseDrawRule(ShellGame& g, uint8_t drawCount) {
    g.model.DrawCount = drawCount;
    RedrawBoard(g);
}

void RefreshOptionsChecks(ShellGame& g) {
    StopAnimation(g.play);
    for (int i = 1; i <= g.sound.SoundCount; ++i) {
        SetMenuChecked(g, mnuOptionsSoundsDefsndSnd, i - 1, false);
        SetMenuChecked(g, mnuOptionsSoundsGoalsndSnd, i - 1, false);
    }
    SetMenuChecked(g, mnuOptionsSoundsDefsndSnd, g.settings.MoveSoundIndex, true);
    SetMenuChecked(g, mnuOptionsSoundsGoalsndSnd, g.settings.GoalSoundIndex, true);
    g.tk.ProcessEvents();
    SetMenuChecked(g, mnuOptionsRulesDrawOne, -1, g.model.DrawCount == DrawOneCount);
    SetMenuChecked(g, mnuOptionsRulesDrawThree, -1, g.model.DrawCount != DrawOneCount);
    SetMenuChecked(g, mnuOptionsSoundsPlaysounds, -1, g.sound.PlaySounds);
    SetMenuChecked(g, mnuOptionsLanguageEnglish, -1, false);
    SetMenuChecked(g, mnuOptionsLanguageGerman, -1, false);
    SetMenuChecked(g, mnuOptionsLanguageNorwegian, -1, false);
    if (g.settings.Language == "EN") SetMenuChecked(g, mnuOptionsLanguageEnglish, -1, true);
    if (g.settings.Language == "DE") SetMenuChecked(g, mnuOptionsLanguageGerman, -1, true);
    if (g.settings.Language == "NO") SetMenuChecked(g, mnuOptionsLanguageNorwegian, -1, true);
}

void RequireItemName(const std::string& name) {
    if (!IsMenuItemName(name)) throw std::logic_error("no menu item is named \"" + name + "\"");
}

// The item of the game's tree, or nullptr when the tree does not hold it (yet).
MenuItem* FindItem(ShellGame& g, const std::string& name, int index) {
    RequireItemName(name);
    return g.shell.Menus.Find(name, index);
}

void DisableDebugging(ShellGame& g) {
    g.settings.DebugMode = false;
    SetMenuVisible(g, mnuTopDebug, -1, false);
    SaveSettings(g);
}

}  // namespace

MenuItem* MenuTree::Find(const std::string& name, int index) {
    auto it = std::find_if(Items.begin(), Items.end(), [&](const MenuItem& item) {
        return item.Name == name && item.Index == index;
    });
    return it == Items.end() ? nullptr : &*it;
}

const MenuItem* MenuTree::Find(const std::string& name, int index) const {
    return const_cast<MenuTree*>(this)->Find(name, index);
}

bool MenuTree::HasChildren(const std::string& name) const {
    return std::any_of(Items.begin(), Items.end(),
                       [&](const MenuItem& item) { return item.Parent == name; });
}

bool IsMenuItemName(const std::string& name) {
    static const MenuTree design = BuildMenuTree();
    return std::any_of(design.Items.begin(), design.Items.end(),
                       [&](const MenuItem& item) { return item.Name == name; });
}

MenuTree BuildMenuTree() {
    const Strings en = EnglishStrings();
    MenuTree tree;
    auto& items = tree.Items;

    items.push_back(Item(mnuTopFile, "", en.FileMenuText));
    items.push_back(Item(mnuFileNewgame, mnuTopFile, en.NewGameText, "Ctrl+N"));
    items.push_back(Item(mnuFileUndo, mnuTopFile, en.UndoText, "Ctrl+Z"));
    items.push_back(Separator(mnuFile_Sep01, mnuTopFile));
    items.push_back(Item(mnuFileExit, mnuTopFile, en.ExitText));

    items.push_back(Item(mnuTopOptions, "", en.OptionsMenuText));
    items.push_back(Item(mnuOptionsLayout, mnuTopOptions, en.LayoutText));
    items.push_back(Separator(mnuOptions_Sep01, mnuTopOptions));
    items.push_back(Item(mnuOptionsLanguage, mnuTopOptions, en.LanguageMenuText));
    items.push_back(Item(mnuOptionsLanguageEnglish, mnuOptionsLanguage, en.EnglishText));
    items.push_back(Separator(mnuLanguage_Sep01, mnuOptionsLanguage));
    items.push_back(Item(mnuOptionsLanguageNorwegian, mnuOptionsLanguage, en.NorwegianText));
    items.push_back(Item(mnuOptionsLanguageGerman, mnuOptionsLanguage, en.GermanText));
    items.push_back(Item(mnuOptionsSounds, mnuTopOptions, en.SoundsMenuText));
    items.push_back(Item(mnuOptionsSoundsDefsnd, mnuOptionsSounds, en.MoveSoundMenuText));
    items.push_back(
        ArrayItem(mnuOptionsSoundsDefsndSnd, 0, mnuOptionsSoundsDefsnd, kFirstSoundCaption));
    items.push_back(Item(mnuOptionsSoundsGoalsnd, mnuOptionsSounds, en.GoalSoundMenuText));
    items.push_back(
        ArrayItem(mnuOptionsSoundsGoalsndSnd, 0, mnuOptionsSoundsGoalsnd, kFirstSoundCaption));
    items.push_back(Separator(mnuOptionsSounds_Sep01, mnuOptionsSounds));
    items.push_back(Item(mnuOptionsSoundsPlaysounds, mnuOptionsSounds, en.PlaySoundsText));
    items.push_back(Item(mnuOptionsRules, mnuTopOptions, en.RulesMenuText));
    items.push_back(Item(mnuOptionsRulesDraw, mnuOptionsRules, en.DrawMenuText));
    items.push_back(Item(mnuOptionsRulesDrawOne, mnuOptionsRulesDraw, en.DrawOneText));
    items.push_back(Item(mnuOptionsRulesDrawThree, mnuOptionsRulesDraw, en.DrawThreeText));

    MenuItem debug = Item(mnuTopDebug, "", "&Debug");
    debug.Visible = false;
    items.push_back(debug);
    items.push_back(Item(mnuDebugWin, mnuTopDebug, "Win Game"));
    items.push_back(Separator(mnuDebug_Sep01, mnuTopDebug));
    items.push_back(Item(mnuDebugNoshuffle, mnuTopDebug, "No Shuffle Game"));
    items.push_back(Item(mnuDebugResetsettings, mnuTopDebug, "Reset Settings"));
    items.push_back(Separator(mnuDebug_Sep02, mnuTopDebug));
    items.push_back(Item(mnuDebugDisabledebug, mnuTopDebug, "Disable Debugging"));

    items.push_back(Item(mnuTopHelp, "", en.HelpMenuText));
    items.push_back(Item(mnuHelpHelp, mnuTopHelp, en.IndexText));
    items.push_back(Separator(mnuHelp_Sep01, mnuTopHelp));
    items.push_back(Item(mnuHelpAbout, mnuTopHelp, en.AboutText));
    return tree;
}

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
    if (FindItem(g, name, index)) {
        SetMenuCaption(g, name, index, caption);
        return;
    }
    // The new item goes right after the array's last item, under the same parent.
    auto last = std::find_if(items.rbegin(), items.rend(),
                             [&](const MenuItem& item) { return item.Name == name; });
    if (last == items.rend()) return;
    MenuItem added = ArrayItem(name, index, last->Parent, caption);
    items.insert(last.base(), added);
    g.tk.MenuItemAdded(added);
}

void ApplyMenuCaptions(ShellGame& g) {
    const Strings& text = g.shell.Text;
    for (const RoleCaption& rc : kRoleCaptions) SetMenuCaption(g, rc.name, -1, text.*rc.role);
    for (int i = 0; i < g.sound.SoundCount; ++i) {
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
    if (answer == MsgResult::Yes) NewGame(g, DeckOrder::Shuffled);
}

void NoShuffleGameCommand(ShellGame& g) {
    BuildDeck(g.model);
    NewGame(g, DeckOrder::AsItStands);
}

namespace {

void RunMenuCommand(ShellGame& g, const std::string& name, int index) {
    RequireItemName(name);
    if (name == mnuTopFile) {
        StopAnimation(g.play);
        SetMenuEnabled(g, mnuFileUndo, -1, g.play.UndoAvailable);
    } else if (name == mnuTopOptions) {
        RefreshOptionsChecks(g);
    } else if (name == mnuTopHelp) {
        StopAnimation(g.play);
    } else if (name == mnuFileNewgame) {
        NewGameCommand(g);
    } else if (name == mnuFileUndo) {
        UndoLastMove(g);
    } else if (name == mnuFileExit) {
        CleanUpAndEnd(g);
    } else if (name == mnuOptionsLanguageEnglish) {
        SwitchLanguage(g, "EN");
    } else if (name == mnuOptionsLanguageGerman) {
        SwitchLanguage(g, "DE");
    } else if (name == mnuOptionsLanguageNorwegian) {
        SwitchLanguage(g, "NO");
    } else if (name == mnuOptionsRulesDrawOne) {
        ChooseDrawRule(g, DrawOneCount);
    } else if (name == mnuOptionsRulesDrawThree) {
        ChooseDrawRule(g, DrawThreeCount);
    } else if (name == mnuOptionsLayout) {
        g.OpenLayoutDialog();
    } else if (name == mnuHelpHelp) {
        g.tk.OpenHelp();
    } else if (name == mnuHelpAbout) {
        ShowAbout(g);
    } else if (name == mnuOptionsSoundsDefsndSnd) {
        if (index >= 0) ChooseMoveSound(g, index);
    } else if (name == mnuOptionsSoundsGoalsndSnd) {
        if (index >= 0) ChooseGoalSound(g, index);
    } else if (name == mnuOptionsSoundsPlaysounds) {
        TogglePlaySounds(g);
    } else if (name == mnuDebugWin) {
        DebugWinGame(g);
    } else if (name == mnuDebugNoshuffle) {
        NoShuffleGameCommand(g);
    } else if (name == mnuDebugResetsettings) {
        ResetSettingsCommand(g);
    } else if (name == mnuDebugDisabledebug) {
        DisableDebugging(g);
    }
}

}  // namespace

void MenuClick(ShellGame& g, const std::string& name, int index) {
    RunMenuCommand(g, name, index);
    // Whatever the command did to the board, the keyboard's focus keeps up with it.
    FollowBoardWithFocus(g);
}

}  // namespace vesk
