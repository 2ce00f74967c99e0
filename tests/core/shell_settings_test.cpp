/*
 * Follows the nine saved settings through their whole life: read from text, brought into range,
 * written back and reset. LoadSettings turns stored text into values and falls back to defaults
 * for text it can't read, but lets numbers through that are out of range for the current files.
 * ValidateSettings then corrects those against the styles, backgrounds and sounds at hand.
 * SaveSettings writes all nine in a fixed order, and ResetSettingsCommand changes the running game
 * without saving. The values are spread over several layers of Game, so two helpers gather and set
 * them as one tuple.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

#include "support/shell_fixture.h"

namespace vesk {
namespace {

using test::FakeToolkit;

class SettingsTest : public test::ShellFixture {};

// The nine settings in the order they are saved, from the layers that keep them.
using NineSettings =
    std::tuple<int16_t, int16_t, int16_t, uint8_t, int16_t, int16_t, std::string, bool, bool>;
// Takes a copy of the values, so a result can be compared with a literal tuple. The order must
// match SetSettings: several neighbours are int16_t, and swapping them would compile without a
// complaint.
NineSettings SettingsOf(const Game& g) {
    const Settings& s = g.settings;
    return {g.render.Styles.FrontStyle,
            g.render.Styles.BackStyle,
            s.BackgroundIndex,
            g.model.DrawCount,
            s.MoveSoundIndex,
            s.GoalSoundIndex,
            s.Language,
            g.sound.PlaySounds,
            s.DebugMode};
}
// std::tie makes a tuple of references, so the one assignment writes each value through to the
// layer that keeps it.
void SetSettings(Game& g, const NineSettings& nine) {
    Settings& s = g.settings;
    std::tie(g.render.Styles.FrontStyle, g.render.Styles.BackStyle, s.BackgroundIndex,
             g.model.DrawCount, s.MoveSoundIndex, s.GoalSoundIndex, s.Language, g.sound.PlaySounds,
             s.DebugMode) = nine;
}

TEST_F(SettingsTest, MissingKeysGiveTheFirstRunDefaults) {
    LoadSettings(g);
    EXPECT_EQ(SettingsOf(g), NineSettings(0, 0, 0, 1, 0, 1, "EN", true, false));
    EXPECT_FALSE(tk.menus.Find(mnuTopDebug)->Visible);
    // Loading doesn't write the defaults back, so missing keys stay missing until something saves.
    EXPECT_EQ(tk.settingsWrites, 0);
}

TEST_F(SettingsTest, ReadingRules) {
    using Field = std::function<int(const Game&)>;
    // Each reader returns an int, with a flag as 1 or 0, so that one table can hold fields of
    // different types.
    const Field draw = [](const Game& g) { return g.model.DrawCount; };
    const Field sounds = [](const Game& g) { return g.sound.PlaySounds ? 1 : 0; };
    const Field debug = [](const Game& g) { return g.settings.DebugMode ? 1 : 0; };
    const Field front = [](const Game& g) { return g.render.Styles.FrontStyle; };
    const Field goal = [](const Game& g) { return g.settings.GoalSoundIndex; };
    const struct {
        const char* key;
        const char* stored;
        Field field;
        int expected;
    } cases[] = {
        {"Draw", "2", draw, 1},
        {"Draw", "0", draw, 1},
        {"Draw", "3", draw, 3},
        {"Draw", "259", draw, 1},  // does not fit a byte: read as the default, not as 3
        {"PlaySounds", "1", sounds, 1},
        {"PlaySounds", " 1 ", sounds, 1},
        {"PlaySounds", "-1", sounds, 0},
        {"PlaySounds", "0", sounds, 0},
        {"PlaySounds", "on", sounds, 0},
        {"Version", "Release", debug, 0},
        {"Version", "release", debug, 1},
        {"Version", "Debug", debug, 1},
        {"Version", "", debug, 1},
        {"Front", "12", front, 12},
        {"Front", "-1", front, -1},  // kept for the range check
        // Text that is no number, or does not fit 16 bits, reads as the missing key's default.
        {"Front", "abc", front, 0},
        {"Front", "3x", front, 0},
        {"Front", "40000", front, 0},
        {"GoalMove", "", goal, 1},
        {"GoalMove", "1.5", goal, 1},
        {"GoalMove", "-32768", goal, -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=\"" + c.stored + "\"");
        // Without this, keys from earlier rows would stay in the store. Here only the row's own
        // key is present and the other eight read as missing.
        tk.settings.clear();
        StoreSetting(c.key, c.stored);
        LoadSettings(g);
        EXPECT_EQ(c.field(g), c.expected);
    }
}

TEST_F(SettingsTest, LanguageMustMatchACodeExactly) {
    const std::pair<const char*, const char*> cases[] = {{"DE", "DE"}, {"NO", "NO"}, {"EN", "EN"},
                                                         {"de", "EN"}, {"FR", "EN"}, {" DE", "EN"}};
    // There is no folding of case or trimming of spaces: "de" and " DE" both end up as "EN", just
    // like an unknown code.
    for (const auto& [stored, expected] : cases) {
        StoreSetting("Language", stored);
        LoadSettings(g);
        EXPECT_EQ(g.settings.Language, expected) << stored;
    }
}

TEST_F(SettingsTest, DebugVersionShowsTheDebugMenu) {
    StoreSetting("Version", "Debug");
    LoadSettings(g);
    // The game's tree and the toolkit's must agree, so both are checked.
    EXPECT_TRUE(Menu(mnuTopDebug).Visible);
    EXPECT_TRUE(tk.menus.Find(mnuTopDebug)->Visible);
}

TEST_F(SettingsTest, ValidationBringsChoicesIntoRange) {
    // Counts are exclusive limits: with 3 front styles the valid indexes are 0 to 2, and 3 falls
    // back to 0. Backgrounds have no count here. Index n is valid if the file numbered n + 1
    // exists, so index 4 needs BG5.JPG and index 2 needs BG3.JPG.
    g.render.FrontStyleCount = 3;
    g.render.BackStyleCount = 2;
    g.sound.SoundCount = 1;
    AddFile("BG/BG1.JPG");
    AddFile("BG/BG2.JPG");
    AddFile("BG/BG5.JPG");  // beyond a gap in the numbering

    const struct {
        int16_t front, back, background, move, goal;
        int16_t wantFront, wantBack, wantBackground, wantMove, wantGoal;
    } cases[] = {
        {2, 1, 1, 0, 1, /**/ 2, 1, 1, 0, 0},      // one sound file: the goal sound falls back
        {3, 2, 4, 1, 0, /**/ 0, 0, 4, 0, 0},      // counts reached; BG5 exists past the gap
        {-1, -1, 2, -1, -5, /**/ 0, 0, 0, 0, 0},  // BG3 is missing
        {0, 0, -1, 0, 0, /**/ 0, 0, 0, 0, 0},
    };
    // All five choices are set again in each pass, so no corrected value carries over from the row
    // before.
    for (const auto& c : cases) {
        g.render.Styles.FrontStyle = c.front;
        g.render.Styles.BackStyle = c.back;
        g.settings.BackgroundIndex = c.background;
        g.settings.MoveSoundIndex = c.move;
        g.settings.GoalSoundIndex = c.goal;
        ValidateSettings(g);
        EXPECT_EQ(g.render.Styles.FrontStyle, c.wantFront);
        EXPECT_EQ(g.render.Styles.BackStyle, c.wantBack);
        EXPECT_EQ(g.settings.BackgroundIndex, c.wantBackground);
        EXPECT_EQ(g.settings.MoveSoundIndex, c.wantMove);
        EXPECT_EQ(g.settings.GoalSoundIndex, c.wantGoal);
    }
}

TEST_F(SettingsTest, NoSoundFilesPutBothSoundsOnTheFirst) {
    // Even a negative count must leave a usable index of 0, not one derived from the count.
    g.sound.SoundCount = -1;
    g.settings.GoalSoundIndex = 1;
    ValidateSettings(g);
    EXPECT_EQ(g.settings.GoalSoundIndex, 0);
}

// Remembers the order of the writes.
class RecordingToolkit : public FakeToolkit {
  public:
    // One entry per call, as the full "app/section/key" path and the value. A vector keeps the
    // order and any repeated write, which the map-like store in the base can't show.
    std::vector<std::pair<std::string, std::string>> writes;
    void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) override {
        writes.emplace_back(app + "/" + section + "/" + key, value);
        // Still stores the value, which the lookups in tk.settings after the second save depend
        // on.
        FakeToolkit::WriteSetting(app, section, key, value);
    }
};

TEST(SaveSettingsTest, WritesAllNineKeysInOrder) {
    RecordingToolkit tk;
    Game g{tk};
    // The section is part of each stored key, so it must be set before saving.
    g.shell.SettingsSection = "$Default$";
    SetSettings(g, {2, 1, 4, 3, 5, 0, "NO", false, true});
    SaveSettings(g);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"VeskSol/$Default$/Front", "2"},        {"VeskSol/$Default$/Deck", "1"},
        {"VeskSol/$Default$/BG", "4"},           {"VeskSol/$Default$/Draw", "3"},
        {"VeskSol/$Default$/OrdinaryMove", "5"}, {"VeskSol/$Default$/GoalMove", "0"},
        {"VeskSol/$Default$/Language", "NO"},    {"VeskSol/$Default$/PlaySounds", "0"},
        {"VeskSol/$Default$/Version", "Debug"},
    };
    EXPECT_EQ(tk.writes, expected);

    g.sound.PlaySounds = true;
    g.settings.DebugMode = false;
    // Saving does no range check: -1 is written as it stands, and correcting it is left to
    // ValidateSettings.
    g.render.Styles.FrontStyle = -1;
    SaveSettings(g);
    EXPECT_EQ(tk.settings["VeskSol/$Default$/PlaySounds"], "1");
    EXPECT_EQ(tk.settings["VeskSol/$Default$/Version"], "Release");
    EXPECT_EQ(tk.settings["VeskSol/$Default$/Front"], "-1");
}

TEST_F(SettingsTest, SavedSettingsReadBackUnchanged) {
    // Each of the nine values differs from its first-run default, so a key that is not saved or
    // not read back shows up as a difference.
    SetSettings(g, {2, 1, 4, 3, 5, 0, "DE", false, true});
    SaveSettings(g);
    // A second game on the same toolkit shares the stored text but none of the first game's
    // values. It needs the same section to find the keys.
    Game other{tk};
    other.shell.SettingsSection = test::kTestSection;
    LoadSettings(other);
    EXPECT_EQ(SettingsOf(other), NineSettings(2, 1, 4, 3, 5, 0, "DE", false, true));
}

TEST_F(SettingsTest, ResetSettingsTilesTheFirstBackgroundAndIsSavedAtShutdown) {
    constexpr uint32_t kFirstBackground = 0xFF123456;
    // The picture is smaller than the 16 x 16 board, so a surface width of 8 shows that it holds
    // one tile, not a filled board.
    tk.pictures["/opt/vesk/BG/BG1.JPG"] = FakeToolkit::SolidPicture(8, 8, kFirstBackground);
    g.render.BoardWidth = 16;
    g.render.BoardHeight = 16;
    g.render.Styles.FrontStyle = 2;
    g.render.Styles.BackStyle = 1;
    // Index 3 stands for the fourth background, so finding the colour of BG1.JPG later proves that
    // the choice went back to 0.
    g.settings.BackgroundIndex = 3;
    g.model.DrawCount = 3;

    ResetSettingsCommand(g);
    EXPECT_EQ(g.render.BackgroundSurface.Width(), 8);
    EXPECT_EQ(g.render.BackgroundSurface.DC.At(7, 7), kFirstBackground);
    // The draw rule is left out of the reset, and is saved below as 3 while the styles and
    // background are saved as 0.
    EXPECT_EQ(g.model.DrawCount, 3);
    EXPECT_EQ(tk.settingsWrites, 0);

    // Shutdown does the saving, so the reset choices reach the store only here.
    CleanUp(g);
    EXPECT_EQ(StoredSetting("Front"), "0");
    EXPECT_EQ(StoredSetting("Deck"), "0");
    EXPECT_EQ(StoredSetting("BG"), "0");
    EXPECT_EQ(StoredSetting("Draw"), "3");
}

}  // namespace
}  // namespace vesk
