// The game's program: a Qt application around the game.
#include <QApplication>

#include "qt/qt_toolkit.h"
#include "shell/game.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
    QApplication::setApplicationName("vesksol");
    QApplication::setDesktopFileName("vesksol");
    QApplication app(argc, argv);
    vesk::QtToolkit toolkit;
    vesk::Game game(toolkit);
    toolkit.Attach(game);
    if (!vesk::Main(game)) return 0;
    return app.exec();
}
