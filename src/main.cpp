// The game's program: a Qt application around the game.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game.h"
#include "platform/display_platform.h"
#include "qt/display_loss.h"
#include "qt/end_signals.h"
#include "qt/platform_start.h"
#include "qt/qt_toolkit.h"
#include "shell/command_line.h"
#include "shell/startup.h"

namespace {

// What the environment and the arguments say of the display.
vesk::DisplayEnvironment DisplayFrom(int argc, char* argv[]) {
    vesk::DisplayEnvironment env;
    env.ChosenPlatform = std::getenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) env.ChosenPlatform = argv[i + 1];
    }
    env.X11Display = std::getenv("DISPLAY");
    env.WaylandDisplay = std::getenv("WAYLAND_DISPLAY");
    return env;
}

// Prints an answer of the command line; a failed write (a closed or full output) is status 1.
int Answer(const std::string& text) {
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before Qt starts: no display is needed for them.
    switch (vesk::ReadCommandLine(argc, argv)) {
        case vesk::CommandLineRequest::Help:
            return Answer(vesk::CommandLineHelpText());
        case vesk::CommandLineRequest::Version:
            return Answer(vesk::CommandLineVersionText());
        case vesk::CommandLineRequest::Play:
            break;
    }
    const vesk::DisplayEnvironment display = DisplayFrom(argc, argv);
    // Passed as an argument rather than set in the environment, so programs the game starts
    // (a browser for a help link) make their own choice.
    std::string platform = vesk::PreferredQtPlatform(display);
    std::string platformOption = "-platform";
    std::vector<char*> args(argv, argv + argc);
    if (!platform.empty()) {
        args.push_back(platformOption.data());
        args.push_back(platform.data());
    }
    int argCount = static_cast<int>(args.size());
    args.push_back(nullptr);

    QApplication::setApplicationName("vesksol");
    QApplication::setDesktopFileName("vesksol");
    vesk::PlatformStartWatch watch(display);
    QApplication app(argCount, args.data());
    watch.Started();
    vesk::QtToolkit toolkit;
    vesk::Game game(toolkit);
    toolkit.Attach(game);
    vesk::EndSignalWatch endSignals(game);  // a logout, a closed terminal or Ctrl+C: File > Exit
    vesk::DisplayLossWatch displayLoss(game, toolkit);  // the X server or compositor gone: the same
    if (!vesk::Main(game)) return 0;
    return app.exec();
}
