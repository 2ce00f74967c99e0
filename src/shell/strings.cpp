#include "shell/strings.h"

#include "game.h"
#include "shell/string_tables.h"
#include "version.h"

namespace vesk {

Strings EnglishStrings() {
    Strings s;
    s.TitleText = "Talvira Solitaire " VESK_VERSION;
    s.FileMenuText = "&File";
    s.OptionsMenuText = "&Options";
    s.HelpMenuText = "&Help";
    s.NewGameText = "&New Game";
    s.UndoText = "&Undo";
    s.ExitText = "Exit";
    s.LanguageMenuText = "Language";
    s.EnglishText = "English";
    s.GermanText = "German";
    s.NorwegianText = "Norwegian";
    s.LayoutText = "Layout..";
    s.FrontLabelText = "Card Front";
    s.FrontItemPrefix = "Front ";
    s.BackLabelText = "Card Back";
    s.BackItemPrefix = "Back ";
    s.BackgroundLabelText = "Background";
    s.BackgroundItemPrefix = "Background ";
    s.SoundsMenuText = "&Sounds";
    s.MoveSoundMenuText = "Ordinary Move";
    s.MoveSoundItemPrefix = "Sound ";
    s.GoalSoundMenuText = "Move To Goal";
    s.GoalSoundItemPrefix = "Sound ";
    s.PlaySoundsText = "Play Sounds";
    s.RulesMenuText = "&Rules";
    s.DrawMenuText = "Deal..";
    s.DrawOneText = "One Card";
    s.DrawThreeText = "Three Cards";
    s.AboutText = "&About Talvira Solitaire..";
    s.IndexText = "Index";
    s.NewGameTitle = "Start New Game?";
    s.NewGameQuestion = "This will end the current game. Do you wish to continue?";
    s.YesButtonText = "&Yes";
    s.NoButtonText = "&No";
    s.HelpTitleText = "Talvira Solitaire Help";
    return s;
}

Strings GermanStrings() {
    Strings s;
    s.TitleText = "Talvira Patience " VESK_VERSION;
    s.FileMenuText = "&Datei";
    s.OptionsMenuText = "&Optionen";
    s.HelpMenuText = "&Hilfe";
    s.NewGameText = "&Neues Spiel";
    s.UndoText = "&Rückgängig";
    s.ExitText = "Beenden";
    s.LanguageMenuText = "Sprache";
    s.EnglishText = "Englisch (English)";
    s.GermanText = "Deutsch (German)";
    s.NorwegianText = "Norwegisch (Norwegian)";
    s.LayoutText = "Graphik..";
    s.FrontLabelText = "Vorderseite";
    s.FrontItemPrefix = "Vorderseite ";
    s.BackLabelText = "Rückseite";
    s.BackItemPrefix = "Rückseite ";
    s.BackgroundLabelText = "Hintergrund";
    s.BackgroundItemPrefix = "Hintergrund ";
    s.SoundsMenuText = "&Klänge";
    s.MoveSoundMenuText = "Normal - Ziehen";
    s.MoveSoundItemPrefix = "Sound ";
    s.GoalSoundMenuText = "Ziel - Ziehen";
    s.GoalSoundItemPrefix = "Laut ";
    s.PlaySoundsText = "Klänge benutzen";
    s.RulesMenuText = "Regeln";  // this one has no access key
    s.DrawMenuText = "Ziehen..";
    s.DrawOneText = "Eine Karte";
    s.DrawThreeText = "Drei Karten";
    s.AboutText = "&Über Talvira Patience..";
    s.IndexText = "Inhalt";
    s.NewGameTitle = "Neues Spiel starten?";
    s.NewGameQuestion = "Dies beendet das laufande Spiel. Sind Sie sicher?";
    s.YesButtonText = "&Ja";
    s.NoButtonText = "&Nein";
    s.HelpTitleText = "Talvira Patience Hilfe";
    return s;
}

Strings NorwegianStrings() {
    Strings s;
    s.TitleText = "Talvira Kabal " VESK_VERSION;
    s.FileMenuText = "&Fil";
    s.OptionsMenuText = "&Valg";
    s.HelpMenuText = "&Hjelp";
    s.NewGameText = "&Nytt Spill";
    s.UndoText = "&Angre";
    s.ExitText = "Avslutt";
    s.LanguageMenuText = "Språk";
    s.EnglishText = "Engelsk (English)";
    s.GermanText = "Tysk (German)";
    s.NorwegianText = "Norsk (Norwegian)";
    s.LayoutText = "Utseende..";
    s.FrontLabelText = "Forside";
    s.FrontItemPrefix = "Forside ";
    s.BackLabelText = "Bakside";
    s.BackItemPrefix = "Bakside ";
    s.BackgroundLabelText = "Bakgrunn";
    s.BackgroundItemPrefix = "Bakgrunn ";
    s.SoundsMenuText = "&Lyder";
    s.MoveSoundMenuText = "Vanlig Flytt";
    s.MoveSoundItemPrefix = "Lyd ";
    s.GoalSoundMenuText = "Flytt Til Mål";
    s.GoalSoundItemPrefix = "Lyd ";
    s.PlaySoundsText = "Spill Av Lyder";
    s.RulesMenuText = "&Regler";
    s.DrawMenuText = "Trekk..";
    s.DrawOneText = "Ett Kort";
    s.DrawThreeText = "Tre Kort";
    s.AboutText = "&Om Talvira Kabal..";
    s.IndexText = "Innhold";
    s.NewGameTitle = "Nytt Spill?";
    s.NewGameQuestion = "Dette vil avslutte gjeldende spill. Vil du fortsette?";
    s.YesButtonText = "&Ja";
    s.NoButtonText = "&Nei";
    s.HelpTitleText = "Talvira Kabal Hjelp";
    return s;
}

void LoadLanguageStrings(Game& g) {
    const std::string& code = g.settings.Language;
    if (code == "NO") {
        g.shell.Text = NorwegianStrings();
    } else if (code == "EN") {
        g.shell.Text = EnglishStrings();
    } else if (code == "DE") {
        g.shell.Text = GermanStrings();
    }
}

}  // namespace vesk
