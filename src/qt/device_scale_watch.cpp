#include "qt/device_scale_watch.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "game.h"
#include "qt/program_end.h"
#include "render/surface.h"
#include "shell/device_scale.h"

namespace vesk {
namespace {

// How soon the notice is given again while the game must wait.
constexpr int kNoticeAgainMs = 100;

}  // namespace

DeviceScaleWatch::DeviceScaleWatch(Game& game, QWidget& window, QWidget& board)
    : QObject(&window), g(game), window_(window) {
    notice_.setSingleShot(true);
    connect(&notice_, &QTimer::timeout, this, &DeviceScaleWatch::Notify);
    window.installEventFilter(this);
    board.installEventFilter(this);
}

bool DeviceScaleWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show && !watchingScreen_) {
        if (QWindow* handle = window_.windowHandle()) {
            connect(handle, &QWindow::screenChanged, this, &DeviceScaleWatch::Check);
            watchingScreen_ = true;
        }
    }
    if (event->type() == QEvent::Paint) Check();
    return false;  // the events go on as they were
}

void DeviceScaleWatch::Check() {
    // The ratio as the game reads it (the toolkit's DevicePixelRatio, the window's own).
    const bool differs = DeviceScaleOf(g.tk.DevicePixelRatio()) != g.render.DeviceScale;
    if (differs && !notice_.isActive()) notice_.start(0);
}

void DeviceScaleWatch::Notify() {
    // A modal window of the game (a question, the layout dialog) runs its own event loop inside
    // a handler of the game: the notice waits until it is closed.
    bool done = false;
    if (QApplication::activeModalWidget() == nullptr) {
        RunGameHandler(g, [&] { done = ApplyWindowScale(g); });
    }
    if (!done) notice_.start(kNoticeAgainMs);
}

}  // namespace vesk
