#pragma once
// The menu tree of the main window: names, captions, check marks, enabled and visible states.
// Each item is one row of the table in menus.cpp (its name is in shell/menu_names.h): its place,
// its caption or the caption's role in the string table, its key and its command.
#include <string>
#include <vector>

#include "shell/menu_names.h"

namespace vesk {

struct ShellGame;

inline constexpr const char* kSeparatorCaption = "-";

struct MenuItem {
    std::string Name;    // one of shell/menu_names.h, e.g. mnuFileUndo
    int Index = -1;      // index within a control array, -1 for a plain item
    std::string Parent;  // name of the menu holding it; empty for a top-level menu
    std::string Caption;
    std::string Shortcut;  // "Ctrl+N", "Ctrl+Z" or empty
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;

    bool IsSeparator() const { return Caption == kSeparatorCaption; }
};

struct MenuTree {
    std::vector<MenuItem> Items;  // in display order
    MenuItem* Find(const std::string& name, int index = -1);
    const MenuItem* Find(const std::string& name, int index = -1) const;
    bool HasChildren(const std::string& name) const;
};

// The whole tree with its design captions.
MenuTree BuildMenuTree();

// True when `name` is the name of an item of the tree (shell/menu_names.h).
bool IsMenuItemName(const std::string& name);

// Change one item and tell the toolkit. These, AddMenuArrayItem and MenuClick throw
// std::logic_error for a name that is no item's: a misspelt name is a fault of the program, never
// a command that silently does nothing. An item the tree does not hold yet (an array item not
// added) is left alone.
void SetMenuCaption(ShellGame& g, const std::string& name, int index, const std::string& caption);
void SetMenuChecked(ShellGame& g, const std::string& name, int index, bool checked);
void SetMenuEnabled(ShellGame& g, const std::string& name, int index, bool enabled);
void SetMenuVisible(ShellGame& g, const std::string& name, int index, bool visible);
// Appends item `index` to a control array (after its last item) and tells the toolkit.
void AddMenuArrayItem(ShellGame& g, const std::string& name, int index, const std::string& caption);

// Puts the localized captions on the menus and the window caption.
void ApplyMenuCaptions(ShellGame& g);

// The new-game commands: File > New Game (asks first) and Debug > No Shuffle Game (the deck
// rebuilt in order).
void NewGameCommand(ShellGame& g);
void NoShuffleGameCommand(ShellGame& g);

// Dispatches a menu command: an item's Click (with its control-array index, or -1), or a
// top-level menu's Click when it opens.
void MenuClick(ShellGame& g, const std::string& name, int index = -1);

}  // namespace vesk
