#pragma once
// The board: shows the game's window surface and passes pointer events to the game.
#include <QPoint>
#include <QWidget>
#include <optional>

namespace vesk {

struct Game;

class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    BoardWidget(Game& game, QWidget* parent);

    // Shows the rectangle of the window surface now, without waiting for the event loop.
    void ShowRect(int x, int y, int w, int h);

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

  private:
    void DrawSurface(const QRect& rect);
    // Runs a pointer handler of the game, with the window's position as of the event known.
    template <class Handler>
    void RunPointerHandler(const QMouseEvent* event, Handler handler);
    // A press that started a window drag: where the window manager or compositor can move the
    // window itself, following the pointer from the press on, hand the drag to it.
    void HandOverWindowDrag();

    Game& g;
    bool showingRect_ = false;  // the paint event was asked for by ShowRect
    bool inPaint_ = false;
    std::optional<QPoint> windowAtEvent_;
    bool systemMoving_ = false;  // a drag handed over; the game's release is on its way
};

}  // namespace vesk
