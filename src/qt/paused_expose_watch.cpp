#include "qt/paused_expose_watch.h"

#include <QApplication>
#include <QExposeEvent>
#include <QWidget>
#include <QWindow>

#include "game.h"
#include "qt/board_widget.h"

namespace vesk {

namespace {

// The window system reports a part uncovered some time after the cover closed: after the command
// chosen in the menu or box has run and the event loop runs again, on a busy machine later still.
// A part uncovered that long after the loop ran again is another window's doing.
constexpr int kOwnCoverGraceMs = 1000;

}  // namespace

PausedExposeWatch::PausedExposeWatch(Game& game, QWidget& window, BoardWidget& board)
    : QObject(&window), g(game), window_(window), board_(board) {
    forget_.setSingleShot(true);
    forget_.setInterval(kOwnCoverGraceMs);
    connect(&forget_, &QTimer::timeout, this, [this] { ownUncovered_ = QRegion(); });
    // The covers are windows of their own: their closing is seen application-wide, and so are
    // the exposes of the window's platform window, whenever it is made.
    qApp->installEventFilter(this);
}

bool PausedExposeWatch::IsOwnCover(const QObject* object) const {
    if (!object->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(object);
    const Qt::WindowType type = widget->windowType();
    if (!widget->isWindow() || (type != Qt::Popup && type != Qt::Dialog)) return false;
    // Menus hang from the menu bar or from other menus, boxes and dialogs from the window.
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (above == &window_) return true;
    }
    return false;
}

void PausedExposeWatch::OwnCoverClosed(const QWidget& cover) {
    const QRect frame = cover.frameGeometry();  // on the screen
    ownUncovered_ += QRect(window_.mapFromGlobal(frame.topLeft()), frame.size());
    // Counted from when the event loop runs again, after the command chosen there.
    QTimer::singleShot(0, this, [this] { forget_.start(); });
}

void PausedExposeWatch::Exposed(const QRegion& region) {
    if (!g.shell.Paused) return;
    // An expose without a region is one of the whole window.
    const QRegion exposed = region.isEmpty() ? QRegion(window_.rect()) : region;
    const QRegion others = exposed - ownUncovered_;
    if (others.isEmpty()) return;
    // The region is in the window's own pixels; the board sits below the menu bar.
    board_.update(others.translated(-board_.mapTo(&window_, QPoint(0, 0))));
}

bool PausedExposeWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && IsOwnCover(watched)) {
        OwnCoverClosed(*static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::Expose && watched == window_.windowHandle()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        Exposed(static_cast<QExposeEvent*>(event)->region());
        QT_WARNING_POP
    }
    return false;
}

}  // namespace vesk
