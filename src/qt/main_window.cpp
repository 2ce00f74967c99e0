#include "qt/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include "game.h"
#include "qt/board_widget.h"
#include "qt/game_menus.h"
#include "qt/key_codes.h"
#include "qt/paused_expose_watch.h"
#include "qt/program_end.h"
#include "render/status_bar.h"
#include "shell/game_clock.h"
#include "shell/keyboard.h"
#include "shell/startup.h"

namespace vesk {

namespace {

// What the panels show until the game first lays out the status bar.
constexpr const char* kInitialPanelText[2] = {kStatusTitle, "0 s"};

}  // namespace

MainWindow::MainWindow(Game& game, const MenuTree& menus) : g(game) {
    setObjectName("frmMain");
    // The menu stays inside the window, so the board's place does not depend on the desktop.
    menuBar()->setNativeMenuBar(false);
    menus_ = new GameMenus(menuBar(), [this](const std::string& name, int index) {
        RunGameHandler(g, [&] { MenuClick(g, name, index); });
    });
    menus_->Build(menus);

    board_ = new BoardWidget(g, this);
    setCentralWidget(board_);
    board_->setFocus();                        // the window's keys, whenever no menu holds them
    new PausedExposeWatch(g, *this, *board_);  // the window owns it

    QStatusBar* status = statusBar();
    status->setObjectName("Status");
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        panels_[i] = new QLabel(QString::fromUtf8(kInitialPanelText[i]), status);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->addWidget(panels_[i]);
    }

    timer_ = new QTimer(this);
    timer_->setObjectName("tmrUpdateTime");
    timer_->setInterval(static_cast<int>(ClockIntervalMs));
    connect(timer_, &QTimer::timeout, this, [this] { RunGameHandler(g, [&] { TimerTick(g); }); });
}

QLabel* MainWindow::StatusPanel(int panel) const {
    return panel == 1 || panel == 2 ? panels_[panel - 1] : nullptr;
}

void MainWindow::SetPanelWidth(int panel, int width) {
    QLabel* label = StatusPanel(panel);
    if (label == nullptr) return;
    label->setFixedWidth(std::max(0, width));
    // Panels asked to fill the window's width exactly would run past its right edge by the
    // status bar's margins and spacing: trim the one that overflows so its frame stays in view.
    BoardSize();
    QStatusBar* bar = statusBar();
    if (QLayout* l = bar->layout()) {
        l->invalidate();
        l->activate();
    }
    const int gap = panels_[0]->x();  // the bar's margin, kept on the right as on the left
    const int overflow = label->geometry().right() + 1 + gap - bar->width();
    if (overflow > 0) label->setFixedWidth(std::max(0, label->width() - overflow));
}

QSize MainWindow::BoardSize() {
    // A hidden window lays itself out only when shown; settle it now.
    ensurePolished();
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
    return board_->size();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Every key reaches the game, also one without a code: any key ends an animation.
    const int code = VirtualKeyFromQtKey(event->key());
    RunGameHandler(g, [&] { KeyDown(g, code, event->isAutoRepeat()); });
    // F1 also opens the help, as the desktop's convention has it.
    if (code == kVirtualKeyF1) g.tk.OpenHelp();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window stays; the game cleans up and ends the program itself.
    event->ignore();
    RunGameHandler(g, [&] { Unload(g); });
}

}  // namespace vesk
