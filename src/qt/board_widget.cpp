#include "qt/board_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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
        Surface& window = g.render.Window;
        const QRect r = event->rect().intersected(QRect(0, 0, window.Width, window.Height));
        for (int y = r.top(); y <= r.bottom(); ++y) {
            std::fill_n(&window.At(r.left(), y), r.width(), kBlank);
        }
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
    painter.drawImage(rect, SurfaceImage(window), rect);
    // Whatever lies beyond the surface shows black.
    const QRegion outside = QRegion(rect) - QRegion(0, 0, window.Width, window.Height);
    for (const QRect& part : outside) painter.fillRect(part, Qt::black);
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonValue(event->button());
    if (button == 0) return;
    const QPointF p = event->position();
    RunGameHandler([&] {
        MouseDown(g, button, ShiftBits(event->modifiers()), static_cast<float>(p.x()),
                  static_cast<float>(p.y()));
    });
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    RunGameHandler([&] {
        MouseMove(g, ButtonBits(event->buttons()), ShiftBits(event->modifiers()),
                  static_cast<float>(p.x()), static_cast<float>(p.y()));
    });
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int button = ButtonValue(event->button());
    if (button == 0) return;
    const QPointF p = event->position();
    RunGameHandler([&] {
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
