#include "shell/startup.h"

#include <cstdlib>

#include "model/card.h"
#include "model/new_game.h"
#include "render/picture.h"
#include "shell/game.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "shell/strings.h"
#include "sound/clips.h"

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

// Asks whether to go on when the screen is too small; false when the user declined.
bool ConfirmScreenSize(Game& g) {
    if (!ScreenTooSmall(g.tk.ScreenWidth(), g.tk.ScreenHeight())) return true;
    const std::string text = std::string(kScreenWarning) + "\n\n" + kScreenQuestion;
    return g.tk.MessageBox(text, kScreenQuestionTitle, MsgButtons::YesNoOnly,
                           MsgIcon::Exclamation) != MsgResult::No;
}

void PlaceMainWindow(Game& g) {
    g.shell.Menus = BuildMenuTree();
    g.tk.LoadMainWindow(g.shell.Menus);
    g.tk.MoveWindow(0, 0, WindowOuterWidth, WindowOuterHeight);
    g.tk.SetWindowPosition(g.tk.ScreenWidth() / 2 - g.tk.WindowWidth() / 2, 0);
    g.shell.BoardWidth = g.tk.ClientWidth();
    g.shell.BoardHeight = g.tk.ClientHeight();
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
    return width < MinScreenWidth || height < MinScreenHeight;
}

std::string MakeDataPath(const std::string& programDirectory) {
    std::string path = programDirectory;
    if (path.empty()) return std::string(".") + kSeparator;  // the current directory
    const size_t last = path.find_last_not_of(kSeparator);
    if (last == std::string::npos) return std::string(1, kSeparator);  // the root
    path.erase(last + 1);
    return path + kSeparator;
}

std::string MakeSettingsSection(const std::string& userName) {
    const size_t first = userName.find_first_not_of(kBlanks);
    if (first == std::string::npos) return kDefaultSection;
    const size_t last = userName.find_last_not_of(kBlanks);
    return userName.substr(first, last - first + 1);
}

bool Main(Game& g) {
    if (!ConfirmScreenSize(g)) return false;
    PlaceMainWindow(g);
    g.tk.ProcessEvents();
    g.shell.DataPath = MakeDataPath(g.tk.ProgramDirectory());
    g.shell.SettingsSection = MakeSettingsSection(g.tk.UserName());
    LoadSettings(g);
    LoadLanguageStrings(g);
    ApplyMenuCaptions(g);
    g.render.Window = MakeSurface(g.shell.BoardWidth, g.shell.BoardHeight);
    g.render.Window.Presenter = &g.tk;
    g.play.UndoAvailable = false;
    LoadResources(g);
    BuildDeck(g.model);
    LoadMoveSounds(g);
    NewGame(g, 1);
    g.tk.ShowMainWindow();
    return true;
}

void CleanUp(Game& g) {
    RenderState& r = g.render;
    for (Picture* picture : {&r.PipsPicture, &r.CourtPicture, &r.FrontsPicture, &r.BacksPicture,
                             &r.IndexPicture, &r.BackgroundPicture, &r.DragSurface, &r.GoalPicture,
                             &r.BoardSurface, &r.BackgroundSurface}) {
        RunIgnoringErrors([picture] { FreeImage(*picture); });
    }
    RunIgnoringErrors([&g] {
        g.model.Deck = {};
        for (Pile& pile : g.model.Piles) {
            pile.Cards = {};
            pile.Count = 0;
        }
    });
    RunIgnoringErrors([&g] { g.tk.StopSound(); });
    RunIgnoringErrors([&g] { SaveSettings(g); });
}

void CleanUpAndEnd(Game& g) {
    CleanUp(g);
    g.tk.EndProgram();
    std::abort();  // EndProgram never returns; this keeps a faulty toolkit from going on
}

void Unload(Game& g) {
    CleanUpAndEnd(g);
}

}  // namespace vesk
