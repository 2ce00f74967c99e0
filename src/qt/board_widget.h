#pragma once
// The board: shows the game's window surface and passes pointer events to the game.
#include <QWidget>

namespace vesk {

struct Game;

class BoardWidget : public QWidget {
    Q_OBJECT
  public:
    BoardWidget(Game& game, QWidget* parent);

    // Shows the rectangle of the window surface now, without waiting for the event loop.
    void ShowRect(int x, int y, int w, int h);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void DrawSurface(const QRect& rect);

    Game& g;
    bool showingRect_ = false;  // the paint event was asked for by ShowRect
    bool inPaint_ = false;
};

}  // namespace vesk
