#include "qt/board_widget.h"

#include <QBackingStore>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "game.h"
#include "play/play.h"
#include "qt/board_accessible.h"
#include "qt/device_pixels.h"
#include "qt/program_end.h"
#include "qt/surface_image.h"
#include "render/board_painter.h"
#include "render/shown_window.h"
#include "shell/paint.h"
#include "shell/window_events.h"

namespace vesk {

namespace {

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

}  // namespace

BoardWidget::BoardWidget(Game& game, QWidget* parent)
    : QWidget(parent), g(game), accessibility_(std::make_unique<BoardAccessibility>(*this, game)) {
    setObjectName("board");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The board holds the window's keyboard focus, so the menu bar has a widget to give the
    // keyboard back to when it is left, and a click on the board takes the keyboard back from it.
    // The keys themselves go on to the window (MainWindow::keyPressEvent). Click focus only: Tab
    // is no focus stop and reaches the game as a key like any other. The focus also stands for
    // the accessible focus on the board's piles (qt/board_accessible.h).
    setFocusPolicy(Qt::ClickFocus);
    InstallBoardAccessibleFactory();
}

BoardWidget::~BoardWidget() = default;

// Gaining or losing the keyboard focus repaints nothing (the base class's would: a repaint the
// game did not ask for shows blank while paused); it moves the accessible focus.
void BoardWidget::focusInEvent(QFocusEvent* /*event*/) {
    // Qt tells assistive technologies that the board has the focus once this returns; the
    // focused pile or card is told after that.
    QTimer::singleShot(0, this, [this] { accessibility_->FocusMoved(); });
}

void BoardWidget::focusOutEvent(QFocusEvent* /*event*/) {
    accessibility_->FocusMoved();
}

void BoardWidget::Mark(int x, int y, int w, int h) {
    // Inside our own paint event only the game's paint handler runs: what it shows is drawn by
    // that paint. A hidden window is painted whole when it is shown.
    if (inPaint_ || !isVisible()) return;
    // Where the window resamples the board, the change reaches the device pixels around it.
    const BoardRect shown = RepaintRectOf(WindowGridNow(), g.render.DeviceScale, {x, y, w, h});
    marked_ += QRect(shown.X, shown.Y, shown.Width, shown.Height) & rect();
}

WindowGrid BoardWidget::WindowGridNow() const {
    // The window's device pixels start at its own top-left; the board lies below the menu bar.
    const double ratio = devicePixelRatioF();
    const QPoint at = mapTo(window(), QPoint(0, 0));
    return {ratio, at.x() * ratio, at.y() * ratio};
}

QPointF BoardWidget::BoardPointOf(const QMouseEvent* event) const {
    const WindowGrid grid = WindowGridNow();
    const QPointF p = event->position();
    return QPointF(BoardPixelAt(p.x(), grid.Ratio, grid.OriginX),
                   BoardPixelAt(p.y(), grid.Ratio, grid.OriginY));
}

void BoardWidget::ShowMarked() {
    if (inPaint_ || marked_.isEmpty()) return;
    repaint(marked_);
}

bool BoardWidget::PaintsTheWindow() {
    // The window's paints go into its backing store; grab() and render() paint elsewhere.
    QBackingStore* store = window()->backingStore();
    return store != nullptr && redirected(nullptr) == store->paintDevice();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    const QRegion asked = event->region();
    if (!PaintsTheWindow()) {
        // Drawn somewhere else than the window (grab(), render()): what the window would show,
        // with nothing of the game's state touched.
        QPainter painter(this);
        if (g.shell.Paused) {
            painter.fillRect(asked.boundingRect(), Qt::black);
        } else {
            DrawLayers(painter, asked);
        }
        return;
    }
    inPaint_ = true;
    // The marked parts show the game's layers as they are now.
    const QRegion shown = asked & marked_;
    const QRegion restored = asked - marked_;
    marked_ -= asked;
    if (!shown.isEmpty()) {
        QPainter painter(this);
        DrawLayers(painter, shown);
    }
    // The rest is the system's: it asks to restore part of the window, which keeps nothing of
    // its own, so the game's paint handler decides what shows there. While paused, nothing does:
    // that part is blank.
    if (!restored.isEmpty()) {
        RunGameHandler(g, [&] { Paint(g); });
        QPainter painter(this);
        if (g.shell.Paused) {
            for (const QRect& part : restored) painter.fillRect(part, Qt::black);
        } else {
            DrawLayers(painter, restored);
        }
    }
    inPaint_ = false;
}

void BoardWidget::DrawLayers(QPainter& painter, const QRegion& region) {
    const WindowGrid grid = GridOfPainter(painter, QPoint(0, 0));
    if (!ShowsOneToOne(grid, g.render.DeviceScale)) {
        // Another ratio than the board's scale: the core resamples the layers to the device
        // pixels (and shows black where none lies).
        DrawDevicePixels(painter, grid, region, devicePixels_,
                         [&](const DeviceRect& rect, uint32_t* out, int stride) {
                             composer_.Compose(g.render, grid, rect, out, stride);
                         });
        return;
    }
    QRegion uncovered = region;
    for (const QRect& part : region) {
        const BoardRect asked{part.x(), part.y(), part.width(), part.height()};
        for (const ShownPiece& piece : WindowPieces(g.render, asked)) {
            const QRect at(piece.Rect.X, piece.Rect.Y, piece.Rect.Width, piece.Rect.Height);
            const QRect from(piece.SourceX, piece.SourceY, at.width(), at.height());
            // Device pixels 1:1 onto a screen of the surface's scale; never smoothed.
            painter.drawImage(at, SurfaceImage(*piece.Source),
                              SurfaceDeviceRect(*piece.Source, from));
            uncovered -= at;
        }
    }
    for (const QRect& part : uncovered) painter.fillRect(part, Qt::black);
}

template <class Handler>
void BoardWidget::RunPointerHandler(const QMouseEvent* event, Handler handler) {
    // The board's place in the outer window (menu bar, frame) does not move with the window.
    QWidget* top = window();
    const QPoint boardInWindow =
        mapTo(top, QPoint(0, 0)) + (top->geometry().topLeft() - top->frameGeometry().topLeft());
    windowAtEvent_ = (event->globalPosition() - event->position()).toPoint() - boardInWindow;
    RunGameHandler(g, handler);
    windowAtEvent_.reset();
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonValue(event->button());
    if (button == 0) return;
    const QPointF p = BoardPointOf(event);
    RunPointerHandler(
        event, [&] { MouseDown(g, button, static_cast<float>(p.x()), static_cast<float>(p.y())); });
    if (PressBeganWindowDrag(g.play)) HandOverWindowDrag();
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
        RunGameHandler(g, [&] {
            MouseUp(g, ButtonLeft, static_cast<float>(at.x()), static_cast<float>(at.y()));
        });
    });
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = BoardPointOf(event);
    RunPointerHandler(event, [&] {
        MouseMove(g, ButtonBits(event->buttons()), static_cast<float>(p.x()),
                  static_cast<float>(p.y()));
    });
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int button = ButtonValue(event->button());
    if (button == 0) return;
    const QPointF p = BoardPointOf(event);
    RunPointerHandler(
        event, [&] { MouseUp(g, button, static_cast<float>(p.x()), static_cast<float>(p.y())); });
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a left double-click arrives only here and is the DblClick event, not
    // a press (the base class would press again). Other buttons have no double-click: their
    // second press is an ordinary press.
    if (event->button() == Qt::LeftButton) {
        RunGameHandler(g, [&] { DblClick(g); });
    } else {
        mousePressEvent(event);
    }
}

}  // namespace vesk
