#pragma once
// The names of the main window's menu items, each written once here. The core, the window adapter
// and the tests name an item only through these constants: a name that is not one of them is a
// programming error (the menu setters and MenuClick throw std::logic_error).

namespace vesk {

// File menu.
inline constexpr const char* mnuTopFile = "mnuTopFile";
inline constexpr const char* mnuFileNewgame = "mnuFileNewgame";
inline constexpr const char* mnuFileUndo = "mnuFileUndo";
inline constexpr const char* mnuFile_Sep01 = "mnuFile_Sep01";
inline constexpr const char* mnuFileExit = "mnuFileExit";

// Options menu.
inline constexpr const char* mnuTopOptions = "mnuTopOptions";
inline constexpr const char* mnuOptionsLayout = "mnuOptionsLayout";
inline constexpr const char* mnuOptions_Sep01 = "mnuOptions_Sep01";
inline constexpr const char* mnuOptionsLanguage = "mnuOptionsLanguage";
inline constexpr const char* mnuOptionsLanguageEnglish = "mnuOptionsLanguageEnglish";
inline constexpr const char* mnuLanguage_Sep01 = "mnuLanguage_Sep01";
inline constexpr const char* mnuOptionsLanguageNorwegian = "mnuOptionsLanguageNorwegian";
inline constexpr const char* mnuOptionsLanguageGerman = "mnuOptionsLanguageGerman";

inline constexpr const char* mnuOptionsSounds = "mnuOptionsSounds";
inline constexpr const char* mnuOptionsSoundsDefsnd = "mnuOptionsSoundsDefsnd";
inline constexpr const char* mnuOptionsSoundsDefsndSnd =
    "mnuOptionsSoundsDefsndSnd";  // control array: one item per move sound
inline constexpr const char* mnuOptionsSoundsGoalsnd = "mnuOptionsSoundsGoalsnd";
inline constexpr const char* mnuOptionsSoundsGoalsndSnd =
    "mnuOptionsSoundsGoalsndSnd";  // control array: one item per goal sound
inline constexpr const char* mnuOptionsSounds_Sep01 = "mnuOptionsSounds_Sep01";
inline constexpr const char* mnuOptionsSoundsPlaysounds = "mnuOptionsSoundsPlaysounds";

inline constexpr const char* mnuOptionsRules = "mnuOptionsRules";
inline constexpr const char* mnuOptionsRulesDraw = "mnuOptionsRulesDraw";
inline constexpr const char* mnuOptionsRulesDrawOne = "mnuOptionsRulesDrawOne";
inline constexpr const char* mnuOptionsRulesDrawThree = "mnuOptionsRulesDrawThree";

// Debug menu, hidden until its phrase is typed.
inline constexpr const char* mnuTopDebug = "mnuTopDebug";
inline constexpr const char* mnuDebugWin = "mnuDebugWin";
inline constexpr const char* mnuDebug_Sep01 = "mnuDebug_Sep01";
inline constexpr const char* mnuDebugNoshuffle = "mnuDebugNoshuffle";
inline constexpr const char* mnuDebugResetsettings = "mnuDebugResetsettings";
inline constexpr const char* mnuDebug_Sep02 = "mnuDebug_Sep02";
inline constexpr const char* mnuDebugDisabledebug = "mnuDebugDisabledebug";

// Help menu.
inline constexpr const char* mnuTopHelp = "mnuTopHelp";
inline constexpr const char* mnuHelpHelp = "mnuHelpHelp";
inline constexpr const char* mnuHelp_Sep01 = "mnuHelp_Sep01";
inline constexpr const char* mnuHelpAbout = "mnuHelpAbout";

}  // namespace vesk
