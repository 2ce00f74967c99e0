#pragma once
// Watches the main window's device pixel ratio and tells the game when it no longer matches the
// scale the game paints at: when the window changes screens, and on any paint of the board at
// another ratio. The notice is given from the event loop, never from inside a paint or a modal
// window; while the game answers that it must wait (a gesture or an animation is in progress),
// it is given again a little later.
#include <QObject>
#include <QTimer>

class QWidget;

namespace vesk {

struct Game;

class DeviceScaleWatch : public QObject {
    Q_OBJECT
  public:
    DeviceScaleWatch(Game& game, QWidget& window, QWidget& board);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Starts the notices when the window's ratio and the game's scale differ.
    void Check();
    void Notify();

    Game& g;
    QWidget& window_;
    QTimer notice_;
    bool watchingScreen_ = false;
};

}  // namespace vesk
