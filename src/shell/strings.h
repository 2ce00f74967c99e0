#pragma once
// The localized string table, read by role name.
#include <array>
#include <string>

#include "model/card.h"
#include "model/piles.h"

namespace vesk {

struct ShellGame;

struct Strings {
    std::string TitleText, FileMenuText, OptionsMenuText, HelpMenuText, NewGameText, UndoText,
        ExitText, LanguageMenuText, EnglishText, GermanText, NorwegianText, LayoutText,
        FrontLabelText, FrontItemPrefix, BackLabelText, BackItemPrefix, BackgroundLabelText,
        BackgroundItemPrefix, SoundsMenuText, MoveSoundMenuText, MoveSoundItemPrefix,
        GoalSoundMenuText, GoalSoundItemPrefix, PlaySoundsText, RulesMenuText, DrawMenuText,
        DrawOneText, DrawThreeText, AboutText, IndexText, NewGameTitle, NewGameQuestion,
        YesButtonText, NoButtonText,  // the buttons of the new-game question
        HelpTitleText, LayoutCaptionText,
        LayoutCancelText;  // the layout dialog's caption and Cancel button

    // The board as a screen reader reads it (shell/board_view.h). In the patterns "{rank}",
    // "{suit}", "{card}", "{pile}" and "{n}" stand for a rank's and a suit's name, a card's and a
    // pile's name and a number; {n} of a pattern is always 2 or more.
    std::array<std::string, RankCount + 1> RankNames;  // 1 ace .. 13 king
    std::array<std::string, SuitCount> SuitNames;      // the suits of the default pip sheet
    std::array<std::string, FoundationCount> FoundationNames;
    std::string CardNamePattern, FaceDownName, BoardName, StockName, WasteName, ColumnNamePattern,
        EmptyPileText, OneCardText, CardCountPattern, FaceDownCountPattern, OnTopPattern;
    // What happened, as it is said.
    std::string MovedPattern, MovedRunPattern, PutBackPattern, DrewPattern, DrewSeveralPattern,
        WasteTurnedOverPattern, CardTurnedOverPattern, LiftedPattern, LiftedRunPattern,
        UndonePattern, NewDealText, WonText;
};

// Fills the table for g.settings.Language (shell/languages.h); any other code changes nothing.
void LoadLanguageStrings(ShellGame& g);

}  // namespace vesk
