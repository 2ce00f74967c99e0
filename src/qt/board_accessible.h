#pragma once
// The board as assistive technologies (a screen reader over AT-SPI) see it. The board widget's
// accessible interface has the thirteen piles as children, in reading order, and each pile the
// cards a player sees on it, named in the game's language (shell/board_view.h). The keyboard's
// focus is the accessible focus. What happens on the board (a move, a draw, a turn-over, a win)
// is told by the board's last child, a notification: it shows anew with the news as its name,
// and screen readers say a notification as it shows. (Qt 6.4, Debian 12's, has no announcement
// event, and its name-change events carry no text.)
#include <QString>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "shell/board_view.h"

class QAccessibleInterface;
class QWidget;

namespace vesk {

struct Game;

class BoardAccessibility {
  public:
    BoardAccessibility(QWidget& board, Game& game);
    ~BoardAccessibility();
    BoardAccessibility(const BoardAccessibility&) = delete;
    BoardAccessibility& operator=(const BoardAccessibility&) = delete;

    // Brings what assistive technologies see up to date with the game, and tells them what
    // changed: names and cards, the focus, and what happened. Cheap when nothing did.
    void Sync();
    // The board took or lost the keyboard focus: the focused item is told anew.
    void FocusMoved();

    QWidget& Board() const { return board_; }
    const BoardView& View() const { return view_; }
    // True while the board has the keyboard focus, and with it its focused item.
    bool HasFocus() const;
    QAccessibleInterface* BoardInterface() const;
    QAccessibleInterface* Pile(int index) const;  // in reading order, 0..12
    QAccessibleInterface* Card(int pile, int card) const;
    // The focused pile, or the focused card of a column.
    QAccessibleInterface* Focused() const;
    // The board's last child: a notification of what happened last (empty before anything did).
    QAccessibleInterface* Status() const { return status_; }
    const QString& News() const { return news_; }

  private:
    void TellGoneCards(const BoardView& next);
    void TellChanges(const BoardView& before);

    QWidget& board_;
    Game& g;
    BoardView view_;
    uint64_t signature_ = 0;
    bool focusMoved_ = true;
    std::vector<QAccessibleInterface*> piles_;
    mutable std::map<std::pair<int, int>, QAccessibleInterface*> cards_;
    QAccessibleInterface* status_ = nullptr;
    QString news_;
};

// Gives the board widget (BoardWidget) its accessible interface; installed once.
void InstallBoardAccessibleFactory();

}  // namespace vesk
