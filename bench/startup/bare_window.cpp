// The reference for the start-up benchmark: a bare Qt 6 Widgets window of the game's outer size
// with a menu bar and a two-panel status bar, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "shell/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->setNativeMenuBar(false);
    for (const char* title : {"&File", "&Options", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Item"));
    }
    window.setCentralWidget(new QWidget);
    window.statusBar()->setSizeGripEnabled(false);  // a fixed-size window, like the game
    for (const char* text : {"Bare window", "0 s"}) {
        window.statusBar()->addWidget(new QLabel(QString::fromLatin1(text)));
    }
    window.setFixedSize(vesk::WindowOuterWidth, vesk::WindowOuterHeight);
    window.show();
    return app.exec();
}
