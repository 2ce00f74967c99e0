// The game's program: a Qt application around the game.
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game.h"
#include "platform/display_platform.h"
#include "qt/end_signals.h"
#include "qt/qt_toolkit.h"
#include "shell/startup.h"

namespace {

// The -platform argument, when the player gave none of their own.
std::string PlatformArgument(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) return {};
    }
    return vesk::PreferredQtPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Passed as an argument rather than set in the environment, so programs the game starts
    // (a browser for a help link) make their own choice.
    std::string platform = PlatformArgument(argc, argv);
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
    QApplication app(argCount, args.data());
    vesk::QtToolkit toolkit;
    vesk::Game game(toolkit);
    toolkit.Attach(game);
    vesk::EndSignalWatch endSignals(game);  // a logout, a closed terminal or Ctrl+C: File > Exit
    if (!vesk::Main(game)) return 0;
    return app.exec();
}
