#pragma once
// The localized string table, read by role name.
#include <string>

namespace vesk {

struct Game;

struct Strings {
    std::string TitleText, FileMenuText, OptionsMenuText, HelpMenuText, NewGameText, UndoText,
        ExitText, LanguageMenuText, EnglishText, GermanText, NorwegianText, LayoutText,
        FrontLabelText, FrontItemPrefix, BackLabelText, BackItemPrefix, BackgroundLabelText,
        BackgroundItemPrefix, SoundsMenuText, MoveSoundMenuText, MoveSoundItemPrefix,
        GoalSoundMenuText, GoalSoundItemPrefix, PlaySoundsText, RulesMenuText, DrawMenuText,
        DrawOneText, DrawThreeText, AboutText, IndexText, NewGameTitle, NewGameQuestion,
        YesButtonText, NoButtonText,  // the buttons of the new-game question
        HelpTitleText;
};

// Fills the table for g.settings.Language ("NO", "EN" or "DE"); any other code changes nothing.
void LoadLanguageStrings(Game& g);

}  // namespace vesk
