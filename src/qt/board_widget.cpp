#include "qt/board_widget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "game.h"
#include "play/play.h"
#include "qt/program_end.h"
#include "qt/surface_image.h"
#include "render/board_painter.h"
#include "shell/paint.h"
#include "shell/window_events.h"

namespace vesk {

namespace {

constexpr uint32_t kBlank = 0xFF000000u;

// The game's button value of one Qt button; 0 for buttons it does not know.
int ButtonValue(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return ButtonLeft;
        case Qt::RightButton:
            return ButtonRight;
        case Qt::MiddleButton:
            return ButtonMiddle;
        default:
            return 0;
    }
}

int ButtonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= ButtonLeft;
    if (buttons & Qt::RightButton) bits |= ButtonRight;
    if (buttons & Qt::MiddleButton) bits |= ButtonMiddle;
    return bits;
}

// Shift state as bits: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= 1;
    if (modifiers & Qt::ControlModifier) bits |= 2;
    if (modifiers & Qt::AltModifier) bits |= 4;
    return bits;
}

}  // namespace

BoardWidget::BoardWidget(Game& game, QWidget* parent) : QWidget(parent), g(game) {
    setObjectName("board");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardWidget::ShowRect(int x, int y, int w, int h) {
    // Inside our own paint event the surface is drawn in full anyway.
    if (inPaint_ || !isVisible()) return;
    showingRect_ = true;
    repaint(QRect(x, y, w, h));
    showingRect_ = false;
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    inPaint_ = true;
    if (!showingRect_) {
        // The system asks to restore part of the window. The window keeps nothing of its own,
        // so that part is blank until the game paints it (it does not while paused).
        const QRect r = event->rect();
        FillRect(g.render.Window, r.x(), r.y(), r.width(), r.height(), kBlank);
        RunGameHandler([&] { Paint(g); });
    }
    DrawSurface(event->rect());
    inPaint_ = false;
}

void BoardWidget::DrawSurface(const QRect& rect) {
    QPainter painter(this);
    const Surface& window = g.render.Window;
    if (window.IsNull()) {
        painter.fillRect(rect, Qt::black);
        return;
    }
    // Device pixels 1:1 onto a screen of the surface's scale; never smoothed.
    painter.drawImage(rect, SurfaceImage(window), DeviceRect(window, rect));
    // Whatever lies beyond the surface shows black.
    const QRegion outside = QRegion(rect) - QRegion(0, 0, window.Width, window.Height);
    for (const QRect& part : outside) painter.fillRect(part, Qt::black);
}

template <class Handler>
void BoardWidget::RunPointerHandler(const QMouseEvent* event, Handler handler) {
    // The board's place in the outer window (menu bar, frame) does not move with the window.
    QWidget* top = window();
    const QPoint boardInWindow =
        mapTo(top, QPoint(0, 0)) + (top->geometry().topLeft() - top->frameGeometry().topLeft());
    windowAtEvent_ = (event->globalPosition() - event->position()).toPoint() - boardInWindow;
    RunGameHandler(handler);
    windowAtEvent_.reset();
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonValue(event->button());
    if (button == 0) return;
    const QPointF p = event->position();
    RunPointerHandler(event, [&] {
        MouseDown(g, button, ShiftBits(event->modifiers()), static_cast<float>(p.x()),
                  static_cast<float>(p.y()));
    });
    const PlayState& play = g.play;
    if (play.Dragging && play.PressedButton == PressedWindowDrag) HandOverWindowDrag();
}

void BoardWidget::HandOverWindowDrag() {
    // Offered by window managers on X11 (_NET_WM_MOVERESIZE) and by Wayland compositors; a bare
    // X server has none, and the game moves the window itself as the pointer moves.
    QWindow* handle = window()->windowHandle();
    if (systemMoving_ || handle == nullptr || !handle->startSystemMove()) return;
    // The window manager holds the pointer now, and the release may never reach the window:
    // end the game's window drag as that release would, once this event is done.
    systemMoving_ = true;
    QTimer::singleShot(0, this, [this] {
        systemMoving_ = false;
        const QPoint at = mapFromGlobal(QCursor::pos());
        RunGameHandler([&] {
            MouseUp(g, ButtonLeft, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
        });
    });
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    RunPointerHandler(event, [&] {
        MouseMove(g, ButtonBits(event->buttons()), ShiftBits(event->modifiers()),
                  static_cast<float>(p.x()), static_cast<float>(p.y()));
    });
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int button = ButtonValue(event->button());
    if (button == 0) return;
    const QPointF p = event->position();
    RunPointerHandler(event, [&] {
        MouseUp(g, button, ShiftBits(event->modifiers()), static_cast<float>(p.x()),
                static_cast<float>(p.y()));
    });
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a left double-click arrives only here and is the DblClick event, not
    // a press (the base class would press again). Other buttons have no double-click: their
    // second press is an ordinary press.
    if (event->button() == Qt::LeftButton) {
        RunGameHandler([&] { DblClick(g); });
    } else {
        mousePressEvent(event);
    }
}

}  // namespace vesk
