// Left presses on the tableau and the foundations: lifting cards and turning a face-down top
// card over.
#include "play/play.h"
#include "play/play_state.h"
#include "play/undo.h"
#include "render/board_painter.h"

namespace vesk {
namespace {

// A press anywhere in a column's area that hits none of its cards.
constexpr int kNoCard = 0;

void LiftFromColumn(PlayGame& g, int column, int j, int x, int y) {
    const Pile& p = g.model.Piles[column];
    LiftIntoHand(g, column, p.Count - j + 1, DragKindTableau, x, y, p.X, p.Y + FanStep * (j - 1));
    PaintColumn(g, column, g.render.BoardSurface.DC);
    DragTo(g, x, y);
}

}  // namespace

bool PickFromTableau(PlayGame& g, int x, int y) {
    for (int column = FirstColumn; column <= LastColumn; ++column) {
        Pile& p = g.model.Piles[column];
        if (!InColumnArea(p.X, p.Y, p.Count, x, y)) continue;
        const int n = p.Count;
        const int j = ColumnCardAt(y - p.Y, n);
        if (j == kNoCard) return false;  // columns never overlap: no other can be hit
        Card& card = g.model.Deck[p.Cards[j]];
        if (card.Face == FaceUp) {
            // The face-up part of a column is a run of at most 13 cards; anything longer
            // could not be held, so the press is used up instead.
            if (n - j + 1 > MaxDragCards) return true;
            LiftFromColumn(g, column, j, x, y);
            return true;
        }
        if (j == n) {
            // Turning a card over cannot be undone, so neither can the move before it.
            card.Face = FaceUp;
            TellNews(g, {NewsKind::CardTurnedOver, p.Cards[j], static_cast<uint8_t>(column), 0, 1});
            PaintColumn(g, column, g.render.BoardSurface.DC);
            PresentBoard(g);
            g.play.DragCount = 0;
            g.play.WindowDrag = false;
            ForgetLastMove(g.play);
        }
        // A covered face-down card uses the press up and changes nothing.
        return true;
    }
    return false;
}

bool PickFromFoundation(PlayGame& g, int x, int y) {
    for (int foundation = FirstFoundation; foundation <= LastFoundation; ++foundation) {
        const Pile& p = g.model.Piles[foundation];
        if (!InCardArea(p.X, p.Y, x, y)) continue;
        if (p.Count == 0) return false;
        LiftIntoHand(g, foundation, 1, DragKindFoundation, x, y, p.X, p.Y);
        PaintFoundation(g, foundation, g.render.BoardSurface.DC);
        DragTo(g, x, y);
        return true;
    }
    return false;
}

}  // namespace vesk
