/*
 * Loads the strings of each language into g.shell.Text and compares a selection of them with the
 * expected text. LoadLanguageStrings chooses by g.settings.Language and changes nothing for a code
 * it does not know. Strings are compared byte by byte, so letters such as ü and å need the same
 * encoding here as in the tables.
 */
#include <gtest/gtest.h>

#include "support/shell_fixture.h"

namespace vesk {
namespace {

class StringsTest : public test::ShellFixture {
  protected:
    // Returns a reference to the table inside g and not a copy, so a later Load changes what an
    // earlier result shows. Read the fields before loading again.
    const Strings& Load(const char* code) {
        g.settings.Language = code;
        LoadLanguageStrings(g);
        return g.shell.Text;
    }
};

TEST_F(StringsTest, EachLanguageFillsItsTable) {
    // The prefixes end in a space because the item number follows directly, as in "Laut 2".
    const struct {
        const char* code;
        const char* title;
        const char* undo;
        const char* rules;
        const char* goalPrefix;
        const char* about;
        const char* question;
    } cases[] = {
        {"EN", "Talvira Solitaire 1.01", "&Undo", "&Rules", "Sound ", "&About Talvira Solitaire..",
         "This will end the current game. Do you wish to continue?"},
        {"DE", "Talvira Patience 1.01", "&Rückgängig", "Regeln", "Laut ",
         "&Über Talvira Patience..", "Dies beendet das laufande Spiel. Sind Sie sicher?"},
        {"NO", "Talvira Kabal 1.01", "&Angre", "&Regler", "Lyd ", "&Om Talvira Kabal..",
         "Dette vil avslutte gjeldende spill. Vil du fortsette?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Strings& s = Load(c.code);
        EXPECT_EQ(s.TitleText, c.title);
        EXPECT_EQ(s.UndoText, c.undo);
        EXPECT_EQ(s.RulesMenuText, c.rules);
        EXPECT_EQ(s.GoalSoundItemPrefix, c.goalPrefix);
        EXPECT_EQ(s.AboutText, c.about);
        EXPECT_EQ(s.NewGameQuestion, c.question);
    }
}

TEST_F(StringsTest, SpotChecksAcrossTheTable) {
    EXPECT_EQ(Load("EN").LayoutText, "Layout..");
    EXPECT_EQ(Load("EN").MoveSoundItemPrefix, "Sound ");
    // German keeps "Sound " for moves although its goal prefix is "Laut ", so the two have to stay
    // separate fields.
    EXPECT_EQ(Load("DE").MoveSoundItemPrefix, "Sound ");
    EXPECT_EQ(Load("DE").SoundsMenuText, "&Klänge");
    EXPECT_EQ(Load("DE").NewGameTitle, "Neues Spiel starten?");
    EXPECT_EQ(Load("DE").BackItemPrefix, "Rückseite ");
    EXPECT_EQ(Load("NO").LanguageMenuText, "Språk");
    EXPECT_EQ(Load("NO").GoalSoundMenuText, "Flytt Til Mål");
    EXPECT_EQ(Load("NO").BackgroundItemPrefix, "Bakgrunn ");
    EXPECT_EQ(Load("NO").NorwegianText, "Norsk (Norwegian)");
}

TEST_F(StringsTest, AnUnknownCodeLeavesTheTableAsItWas) {
    // Starts from Norwegian so that a fallback to English would be noticed.
    Load("NO");
    for (const char* code : {"de", "En", "FR", ""}) {
        EXPECT_EQ(Load(code).TitleText, "Talvira Kabal 1.01") << code;
    }
}

}  // namespace
}  // namespace vesk
