#pragma once
// While the game is paused, a part of the window that another window uncovers shows blank. The
// toolkit would serve it from its own copy of the window, which still holds the board: the watch
// has that part painted anew instead, and the paint leaves it blank (BoardWidget::paintEvent).
// A part that the game's own menus, message boxes and dialogs uncover as they close is served from
// that copy all the same: it holds what the game showed there last, the board as a command chosen
// there repainted it included.
#include <QObject>
#include <QRegion>
#include <QTimer>

class QWidget;

namespace vesk {

struct Game;
class BoardWidget;

class PausedExposeWatch : public QObject {
  public:
    PausedExposeWatch(Game& game, QWidget& window, BoardWidget& board);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A menu, message box or dialog of the game's own, over the window.
    bool IsOwnCover(const QObject* object) const;
    void OwnCoverClosed(const QWidget& cover);
    void Exposed(const QRegion& region);

    Game& g;
    QWidget& window_;
    BoardWidget& board_;
    QRegion ownUncovered_;  // in the window's pixels: where own covers closed lately
    QTimer forget_;         // forgets ownUncovered_ a while after the event loop ran again
};

}  // namespace vesk
