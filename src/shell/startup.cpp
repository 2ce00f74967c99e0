/*
 * Brings the game from an empty record to a shown window with a dealt game, and takes it down
 * again. Main runs the steps in order of need: window and menus, paths, settings, strings,
 * pictures and sounds, then the deck. The ways out meet in CleanUpAndEnd, which can also be
 * reached in the middle of start-up when a data file is missing, so CleanUp has to cope with a
 * partly loaded game.
 */
#include "shell/startup.h"

#include <algorithm>
#include <cstdlib>

#include "model/card.h"
#include "model/piles.h"
#include "play/new_game.h"
#include "render/picture.h"
#include "shell/menus.h"
#include "shell/picture_loading.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "shell/sound_files.h"
#include "shell/strings.h"

namespace vesk {
namespace {

constexpr char kSeparator = '/';
constexpr const char* kBlanks = " \t";
constexpr const char* kScreenQuestionTitle = "Error(s) Reported At Startup:";
constexpr const char* kScreenWarning =
    "This game was designed for a\n"
    "screen resolution of 800x600 pixels\n"
    "or higher. You should change the screen\n"
    "resolution before playing this game.";
constexpr const char* kScreenQuestion = "Do you want to ignore these errors and proceed?";
constexpr int MaxStyleCount = 255;

// Asks whether to go on when the screen is too small; false when the user declined.
bool ConfirmScreenSize(ShellGame& g) {
    if (!ScreenTooSmall(g.tk.ScreenWidth(), g.tk.ScreenHeight())) return true;
    const std::string text = std::string(kScreenWarning) + "\n\n" + kScreenQuestion;
    // Only No declines; any other answer goes on.
    return g.tk.MessageBox(text, kScreenQuestionTitle, MsgButtons::YesNoOnly,
                           MsgIcon::Exclamation) != MsgResult::No;
}

void PlaceMainWindow(ShellGame& g) {
    g.shell.Menus = BuildMenuTree();
    g.tk.LoadMainWindow(g.shell.Menus);
    g.tk.MoveWindow(0, 0, WindowOuterWidth, WindowOuterHeight);
    // Centres the window across the screen at the top edge: a 1024 wide screen and a 646 wide
    // window give 512 - 323 = 189. The board is measured only after the resize, from the client
    // area without the frame.
    g.tk.SetWindowPosition(g.tk.ScreenWidth() / 2 - g.tk.WindowWidth() / 2, 0);
    g.render.BoardWidth = g.tk.ClientWidth();
    g.render.BoardHeight = g.tk.ClientHeight();
}

int16_t StyleCount(const Picture& sheet) {
    // Each style takes one card height of the sheet; the division drops a cut last row. The cap is
    // applied before the narrowing cast, so a very tall sheet cannot wrap the count.
    return static_cast<int16_t>(std::min(sheet.Height() / CardHeight, MaxStyleCount));
}

// Runs one shutdown step; a failing step must not keep the later ones from running.
template <typename Step>
void RunIgnoringErrors(Step step) {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

bool ScreenTooSmall(int width, int height) {
    // Either side alone is enough: 800x600 passes, 1024x599 does not.
    return width < MinScreenWidth || height < MinScreenHeight;
}

std::string MakeDataPath(const std::string& programDirectory) {
    std::string path = programDirectory;
    if (path.empty()) return std::string(".") + kSeparator;  // the current directory
    // "/opt/game//" is cut after the "e" and gets one separator back. A path of separators only
    // has no such character and stays the root.
    const size_t last = path.find_last_not_of(kSeparator);
    if (last == std::string::npos) return std::string(1, kSeparator);  // the root
    path.erase(last + 1);
    return path + kSeparator;
}

std::string MakeSettingsSection(const std::string& userName) {
    // Only the ends are trimmed: "  ab " has first 2 and last 3, giving "ab". Blanks inside the
    // name stay.
    const size_t first = userName.find_first_not_of(kBlanks);
    if (first == std::string::npos) return kDefaultSection;
    const size_t last = userName.find_last_not_of(kBlanks);
    return userName.substr(first, last - first + 1);
}

void LoadResources(ShellGame& g) {
    RenderState& r = g.render;
    LoadSheets(g);
    CreateBoardSurfaces(g);

    // The counts must be known before ValidateSettings, which would otherwise reset valid choices
    // to 0.
    r.FrontStyleCount = StyleCount(r.FrontsPicture);
    r.BackStyleCount = StyleCount(r.BacksPicture);

    CountSoundFiles(g);
    ValidateSettings(g);

    // The index is final only after validation. Tiling follows last because it needs both this
    // picture and the surfaces made above.
    r.BackgroundPicture.Path = BackgroundFileName(g, g.settings.BackgroundIndex + 1);
    LoadImageFile(g, r.BackgroundPicture);
    LoadWinSounds(g);
    TileBackground(g);
}

bool Main(ShellGame& g) {
    if (!ConfirmScreenSize(g)) return false;
    PlaceMainWindow(g);
    g.tk.ProcessEvents();
    g.shell.DataPath = MakeDataPath(g.tk.ProgramDirectory());
    g.shell.SettingsSection = MakeSettingsSection(g.tk.UserName());
    // Needs the menu tree, because it shows or hides the Debug menu, and the section set just
    // above.
    LoadSettings(g);
    LoadLanguageStrings(g);
    ApplyMenuCaptions(g);
    // Must precede the pictures: loading picks the finer partner files by this scale.
    g.render.DeviceScale = DeviceScaleOf(g.tk.DevicePixelRatio());
    LoadResources(g);
    BuildDeck(g.model);
    LoadMoveSounds(g);
    NewGame(g, DeckOrder::Shuffled);
    g.tk.ShowMainWindow();
    return true;
}

void CleanUp(ShellGame& g) {
    RenderState& r = g.render;
    // Freeing the pictures and emptying the piles cannot fail; the toolkit's steps may.
    for (Picture* picture : {&r.PipsPicture, &r.CourtPicture, &r.FrontsPicture, &r.BacksPicture,
                             &r.IndexPicture, &r.BackgroundPicture, &r.DragSurface, &r.GoalPicture,
                             &r.BoardSurface, &r.BackgroundSurface}) {
        FreeImage(*picture);
    }
    g.model.Deck = {};
    for (Pile& pile : g.model.Piles) {
        pile.Cards = {};
        pile.Count = 0;
    }
    // The two steps are guarded separately, so a failure to stop the sound cannot cost the player
    // the settings. The save reads none of what was released above.
    RunIgnoringErrors([&g] { g.tk.StopSound(); });
    RunIgnoringErrors([&g] { SaveSettings(g); });
}

void CleanUpAndEnd(ShellGame& g) {
    CleanUp(g);
    g.tk.EndProgram();
    std::abort();  // EndProgram never returns; this keeps a faulty toolkit from going on
}

void Unload(ShellGame& g) {
    CleanUpAndEnd(g);
}

}  // namespace vesk
