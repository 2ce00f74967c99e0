// Left presses on the tableau and the foundations: lifting cards and turning a face-down top
// card over.
#include "game.h"
#include "play/play.h"
#include "render/board_painter.h"

namespace vesk {
namespace {

constexpr int kNoCard = 0;

// Which card of an n-card column a point ry rows below the column's top edge hits: a covered
// card by its visible strip, the top card by its whole face. The rows just below the top card
// and an empty column hit nothing.
int HitColumnCard(int ry, int n) {
    for (int j = 1; j < n; ++j) {
        if (ry >= FanStep * (j - 1) && ry < FanStep * j) return j;
    }
    if (n >= 1 && ry >= FanStep * (n - 1) && ry < FanStep * (n - 1) + CardHeight) return n;
    return kNoCard;
}

bool InColumnArea(const Pile& p, int x, int y) {
    return x >= p.X && x < p.X + CardWidth && y >= p.Y && y <= p.Y + CardHeight + FanStep * p.Count;
}

// The bottom row Y + 104 belongs to the card, as in the stock's and the waste's press tests.
bool InCardArea(const Pile& p, int x, int y) {
    return x >= p.X && x < p.X + CardWidth && y >= p.Y && y <= p.Y + CardHeight;
}

void LiftFromColumn(Game& g, int column, int j, int x, int y) {
    Pile& p = g.model.Piles[column];
    PlayState& play = g.play;
    const int count = p.Count - j + 1;
    for (int k = 0; k < count; ++k) play.DragCards[k] = p.Cards[j + k];
    play.DragCount = static_cast<uint8_t>(count);
    p.Count = static_cast<uint8_t>(j - 1);
    play.GrabDX = x - p.X;
    play.GrabDY = y - p.Y - FanStep * (j - 1);
    play.DragSource = static_cast<uint8_t>(column);
    play.DragKind = DragKindTableau;
    play.Dragging = true;
    PaintColumn(g, column, g.render.BoardSurface.DC);
    DragTo(g, x, y);
}

}  // namespace

bool PickFromTableau(Game& g, int x, int y) {
    for (int column = FirstColumn; column <= LastColumn; ++column) {
        Pile& p = g.model.Piles[column];
        if (!InColumnArea(p, x, y)) continue;
        const int n = p.Count;
        const int j = HitColumnCard(y - p.Y, n);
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
            PaintColumn(g, column, g.render.BoardSurface.DC);
            PresentBoard(g);
            g.play.Dragging = false;
            g.play.DragCount = 0;
            g.play.UndoAvailable = false;
        }
        // A covered face-down card uses the press up and changes nothing.
        return true;
    }
    return false;
}

bool PickFromFoundation(Game& g, int x, int y) {
    for (int k = 1; k <= FoundationCount; ++k) {
        const int number = FirstFoundation + k - 1;
        Pile& p = g.model.Piles[number];
        if (!InCardArea(p, x, y)) continue;
        if (p.Count == 0) return false;
        PlayState& play = g.play;
        play.DragCards[0] = p.Top();
        play.DragCount = 1;
        --p.Count;
        play.GrabDX = x - p.X;
        play.GrabDY = y - p.Y;
        play.DragSource = static_cast<uint8_t>(number);
        play.DragKind = DragKindFoundation;
        play.Dragging = true;
        PaintFoundation(g, k, g.render.BoardSurface.DC);
        DragTo(g, x, y);
        return true;
    }
    return false;
}

}  // namespace vesk
