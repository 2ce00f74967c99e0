#pragma once
// The board: shows what the game shows in the window (the board and what lies over it) and passes
// pointer events to the game.
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "render/window_grid.h"

class QPainter;

namespace vesk {

struct Game;
class BoardAccessibility;

class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    BoardWidget(Game& game, QWidget* parent);
    ~BoardWidget() override;

    // What assistive technologies see of the board (qt/board_accessible.h).
    BoardAccessibility& Accessibility() const { return *accessibility_; }

    // Marks a rectangle of the board whose look changed. The window keeps what it showed
    // elsewhere.
    void Mark(int x, int y, int w, int h);
    // Shows every marked part now, without waiting for the event loop.
    void ShowMarked();

    // While a pointer event is handled: where the window's outer top-left corner was when the
    // event happened, read from the event itself. A window manager applies moves later than
    // they are asked for, so the widget's own position may be one that is not yet (or never)
    // on screen.
    std::optional<QPoint> WindowPositionAtEvent() const { return windowAtEvent_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The board shows no sign of the keyboard focus: gaining or losing it repaints nothing (a
    // repaint the game did not ask for shows blank while paused).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // True when this paint goes to the window, not to grab() or render().
    bool PaintsTheWindow();
    // Draws the game's layers in the region; whatever no layer covers shows black.
    void DrawLayers(QPainter& painter, const QRegion& region);
    // How the window's device pixels lie over the board now.
    WindowGrid WindowGridNow() const;
    // The board pixel a pointer event is on.
    QPointF BoardPointOf(const QMouseEvent* event) const;
    // Runs a pointer handler of the game, with the window's position as of the event known.
    template <class Handler>
    void RunPointerHandler(const QMouseEvent* event, Handler handler);
    // A press that started a window drag: where the window manager or compositor can move the
    // window itself, following the pointer from the press on, hand the drag to it.
    void HandOverWindowDrag();

    Game& g;
    QRegion marked_;  // changed by the game, not yet shown
    WindowComposer composer_;
    std::vector<uint32_t> devicePixels_;
    bool inPaint_ = false;
    std::optional<QPoint> windowAtEvent_;
    bool systemMoving_ = false;  // a drag handed over; the game's release is on its way
    std::unique_ptr<BoardAccessibility> accessibility_;
};

}  // namespace vesk
