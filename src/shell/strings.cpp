/*
 * Holds the wording of the three languages and puts the chosen one into the shell. Each table
 * function fills a fresh Strings and returns it whole; LoadLanguageStrings finds the function
 * through the language code and replaces the shell's texts in one assignment. The tables must stay
 * parallel: a field set in one and forgotten in another keeps its initial value there, with no
 * fall back to English. Captions already on the menus do not change until ApplyMenuCaptions runs.
 */
#include "shell/strings.h"

#include "shell/languages.h"
#include "shell/shell_state.h"
#include "shell/string_tables.h"
#include "version.h"

namespace vesk {

Strings EnglishStrings() {
    Strings s;
    // The title comes whole from the version header here, while the other two tables join their
    // own title to VESK_VERSION. That joining, like the one in AboutText, is done on adjacent
    // literals, so these macros must stay string literals.
    s.TitleText = VESK_TITLE;
    // The letter after & is the access key. Items that open side by side need different letters:
    // F, O and H here, D, O and H in German, F, V and H in Norwegian.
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
    s.LayoutCaptionText = "Layout Options";
    s.LayoutCancelText = "Cancel";
    s.FrontLabelText = "Card Front";
    // The item prefixes end in a blank because a number is put straight after them: the sound
    // prefix "Sound " and 2 give "Sound 2".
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
    s.AboutText = "&About " VESK_NAME "..";
    s.IndexText = "Index";
    s.NewGameTitle = "Start New Game?";
    s.NewGameQuestion = "This will end the current game. Do you wish to continue?";
    s.YesButtonText = "&Yes";
    s.NoButtonText = "&No";
    s.HelpTitleText = VESK_NAME " Help";
    // The empty first entry lets a rank serve as its own index: the ace is 1, the ten 10 and the
    // king 13. Dropping it would shift every name by one.
    s.RankNames = {"",      "Ace",   "Two",  "Three", "Four", "Five",  "Six",
                   "Seven", "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    // The order is hearts, diamonds, spades, clubs in each table, and the foundation names follow
    // it. Reordering one list alone would make cards and foundations disagree.
    s.SuitNames = {"Hearts", "Diamonds", "Spades", "Clubs"};
    s.FoundationNames = {"Foundation of Hearts", "Foundation of Diamonds", "Foundation of Spades",
                         "Foundation of Clubs"};
    // The words in braces are places to fill in, and their spelling is the same in all three
    // tables; only their order and the text around them may be translated. Rank 1 of the first
    // suit reads "Ace of Hearts" here.
    s.CardNamePattern = "{rank} of {suit}";
    s.FaceDownName = "face down";
    s.BoardName = "Card table";
    s.StockName = "Stock";
    s.WasteName = "Waste";
    s.ColumnNamePattern = "Column {n}";
    s.EmptyPileText = "empty";
    // A single card has its own text because the plural pattern would give "1 cards".
    s.OneCardText = "1 card";
    s.CardCountPattern = "{n} cards";
    s.FaceDownCountPattern = "{n} face down";
    s.OnTopPattern = "{card} on top";
    // A filled card name and pile name go in whole: "Ace of Spades" and "Foundation of Spades"
    // give "Ace of Spades to Foundation of Spades".
    s.MovedPattern = "{card} to {pile}";
    s.MovedRunPattern = "{n} cards from {card} to {pile}";
    s.PutBackPattern = "{card} back on {pile}";
    s.DrewPattern = "Drew {card}";
    // For a draw of several cards only the top one is named; with 3 cards it reads "Drew 3 cards,
    // Ten of Clubs on top".
    s.DrewSeveralPattern = "Drew {n} cards, {card} on top";
    s.WasteTurnedOverPattern = "Waste turned over: {pile}";
    s.CardTurnedOverPattern = "Turned over {card}";
    s.LiftedPattern = "{card} lifted";
    s.LiftedRunPattern = "{n} cards from {card} lifted";
    s.UndonePattern = "Undone: {card} back to {pile}";
    s.NewDealText = "New game dealt";
    s.WonText = "All cards are home: you won!";
    return s;
}

Strings GermanStrings() {
    Strings s;
    s.TitleText = "Talvira Patience " VESK_VERSION;
    s.FileMenuText = "&Datei";
    s.OptionsMenuText = "&Optionen";
    s.HelpMenuText = "&Hilfe";
    s.NewGameText = "&Neues Spiel";
    // Umlauts stand directly in the literals here, as do the Norwegian letters below, so saving
    // this file in another encoding can change the bytes of the captions.
    s.UndoText = "&Rückgängig";
    s.ExitText = "Beenden";
    s.LanguageMenuText = "Sprache";
    s.EnglishText = "Englisch (English)";
    s.GermanText = "Deutsch (German)";
    s.NorwegianText = "Norwegisch (Norwegian)";
    s.LayoutText = "Graphik..";
    s.LayoutCaptionText = "Graphik";
    s.LayoutCancelText = "Nein";
    s.FrontLabelText = "Vorderseite";
    s.FrontItemPrefix = "Vorderseite ";
    s.BackLabelText = "Rückseite";
    s.BackItemPrefix = "Rückseite ";
    s.BackgroundLabelText = "Hintergrund";
    s.BackgroundItemPrefix = "Hintergrund ";
    s.SoundsMenuText = "&Klänge";
    s.MoveSoundMenuText = "Normal - Ziehen";
    // The move and goal prefixes are separate fields and may differ: the second items read "Sound
    // 2" and "Laut 2" here.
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
    s.RankNames = {"",       "Ass",  "Zwei", "Drei", "Vier", "Fünf", "Sechs",
                   "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame", "König"};
    s.SuitNames = {"Herz", "Karo", "Pik", "Kreuz"};
    s.FoundationNames = {"Zielstapel Herz", "Zielstapel Karo", "Zielstapel Pik",
                         "Zielstapel Kreuz"};
    // The suit comes first, with no word between: "Herz Ass", "Karo Zehn". Callers therefore
    // cannot count on the English order of the parts.
    s.CardNamePattern = "{suit} {rank}";
    s.FaceDownName = "verdeckt";
    s.BoardName = "Spielfeld";
    s.StockName = "Nachziehstapel";
    s.WasteName = "Ablagestapel";
    s.ColumnNamePattern = "Spalte {n}";
    s.EmptyPileText = "leer";
    s.OneCardText = "1 Karte";
    s.CardCountPattern = "{n} Karten";
    s.FaceDownCountPattern = "{n} verdeckt";
    // The fixed word may also stand before the card, as here: "oben Herz Ass".
    s.OnTopPattern = "oben {card}";
    s.MovedPattern = "{card} auf {pile}";
    s.MovedRunPattern = "{n} Karten ab {card} auf {pile}";
    s.PutBackPattern = "{card} zurück auf {pile}";
    s.DrewPattern = "Gezogen: {card}";
    s.DrewSeveralPattern = "{n} Karten gezogen, oben {card}";
    s.WasteTurnedOverPattern = "Ablagestapel umgedreht: {pile}";
    s.CardTurnedOverPattern = "Aufgedeckt: {card}";
    s.LiftedPattern = "{card} aufgenommen";
    s.LiftedRunPattern = "{n} Karten ab {card} aufgenommen";
    s.UndonePattern = "Rückgängig: {card} zurück auf {pile}";
    s.NewDealText = "Neues Spiel gegeben";
    s.WonText = "Alle Karten abgelegt: gewonnen!";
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
    s.LayoutCaptionText = "Utseende";
    s.LayoutCancelText = "Avbryt";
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
    // Ranks are in lower case because they follow the suit in the pattern below: "Hjerter ess".
    s.RankNames = {"",    "ess",  "to", "tre", "fire",  "fem",  "seks",
                   "sju", "åtte", "ni", "ti",  "knekt", "dame", "konge"};
    s.SuitNames = {"Hjerter", "Ruter", "Spar", "Kløver"};
    // These are whole names, not built from SuitNames, since the suit is in lower case here but
    // capitalised when it begins a card name.
    s.FoundationNames = {"Målbunke for hjerter", "Målbunke for ruter", "Målbunke for spar",
                         "Målbunke for kløver"};
    s.CardNamePattern = "{suit} {rank}";
    s.FaceDownName = "med forsiden ned";
    s.BoardName = "Spillebrett";
    s.StockName = "Trekkbunke";
    s.WasteName = "Kastebunke";
    s.ColumnNamePattern = "Kolonne {n}";
    s.EmptyPileText = "tom";
    s.OneCardText = "1 kort";
    // The noun is the same for one and for many in Norwegian, yet both fields must be filled,
    // since they are separate texts.
    s.CardCountPattern = "{n} kort";
    s.FaceDownCountPattern = "{n} med forsiden ned";
    s.OnTopPattern = "{card} øverst";
    s.MovedPattern = "{card} til {pile}";
    s.MovedRunPattern = "{n} kort fra {card} til {pile}";
    s.PutBackPattern = "{card} tilbake på {pile}";
    s.DrewPattern = "Trakk {card}";
    s.DrewSeveralPattern = "Trakk {n} kort, {card} øverst";
    // The waste is written out in its definite form, "Kastebunken", which WasteName, "Kastebunke",
    // could not supply.
    s.WasteTurnedOverPattern = "Kastebunken snudd: {pile}";
    s.CardTurnedOverPattern = "Snudde {card}";
    s.LiftedPattern = "{card} løftet";
    s.LiftedRunPattern = "{n} kort fra {card} løftet";
    s.UndonePattern = "Angret: {card} tilbake til {pile}";
    s.NewDealText = "Nytt spill delt ut";
    s.WonText = "Kabalen gikk opp!";
    return s;
}

void LoadLanguageStrings(ShellGame& g) {
    // A code that matches no language leaves the present texts as they are. LoadSettings has
    // already replaced such a code with the default, so at start-up a table is found as long as
    // the default code has one.
    if (const Language* language = LanguageOfCode(g.settings.Language)) {
        g.shell.Text = language->Table();
    }
}

}  // namespace vesk
