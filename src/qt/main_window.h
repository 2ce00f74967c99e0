#pragma once
// The game's main window "frmMain": menu bar, board, status bar with two panels, and the
// one-second clock timer.
#include <QMainWindow>

#include "shell/menus.h"

class QLabel;
class QTimer;

namespace vesk {

struct Game;
class BoardWidget;
class GameMenus;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(Game& game, const MenuTree& menus);

    BoardWidget* Board() const { return board_; }
    GameMenus* Menus() const { return menus_; }
    QTimer* ClockTimer() const { return timer_; }
    QLabel* StatusPanel(int panel) const;  // 1 or 2; nullptr for others
    // Sets a panel's width, trimmed where it would run past the window's right edge.
    void SetPanelWidth(int panel, int width);

    // The board's size once the window's layout has settled.
    QSize BoardSize();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Game& g;
    BoardWidget* board_ = nullptr;
    GameMenus* menus_ = nullptr;
    QTimer* timer_ = nullptr;
    QLabel* panels_[2] = {nullptr, nullptr};
};

}  // namespace vesk
