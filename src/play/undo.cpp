// Takes the one recorded move back.
#include <array>

#include "game.h"
#include "model/piles.h"
#include "play/play.h"
#include "render/board_painter.h"

namespace vesk {
namespace {

// Moves are never recorded from or to the stock; its number stands for the waste.
int AddressedPile(int number) {
    return number == StockPile ? WastePile : number;
}

void RepaintPile(Game& g, int pile) {
    Surface& board = g.render.BoardSurface.DC;
    if (IsColumn(pile)) {
        PaintColumn(g, pile, board);
    } else if (IsFoundation(pile)) {
        PaintFoundation(g, pile - FirstFoundation + 1, board);
    } else {
        PaintStockAndWaste(g, board);
    }
}

bool IsPlayPile(int pile) {
    return pile >= FirstColumn && pile <= WastePile;
}

// The record can only be taken back when it still fits the piles: the run lies on top of the
// destination and the source has room for it.
bool RecordFits(const Game& g, int fromPile, int toPile, int count) {
    if (!IsPlayPile(fromPile) || !IsPlayPile(toPile)) return false;
    if (count < 1 || count > MaxDragCards) return false;
    const Pile& to = g.model.Piles[toPile];
    const Pile& from = g.model.Piles[fromPile];
    if (count > to.Count) return false;
    const int fromAfter = (fromPile == toPile ? from.Count - count : from.Count) + count;
    return fromAfter <= from.Capacity;
}

}  // namespace

void UndoLastMove(Game& g) {
    if (!g.play.UndoAvailable) return;
    // Held cards belong to no pile; taking a move back under them would strand them.
    if (g.play.DragCount > 0 || g.play.Dragging) return;

    const int count = g.play.UndoMove.Count;
    const int fromPile = AddressedPile(g.play.UndoMove.FromPile);
    const int toPile = AddressedPile(g.play.UndoMove.ToPile);
    if (!RecordFits(g, fromPile, toPile, count)) return;

    Pile& to = g.model.Piles[toPile];
    std::array<uint8_t, MaxDragCards> run{};
    for (int k = 0; k < count; ++k) run[k] = to.Cards[to.Count - count + 1 + k];
    to.Count = static_cast<uint8_t>(to.Count - count);
    RepaintPile(g, toPile);

    Pile& from = g.model.Piles[fromPile];
    for (int k = 0; k < count; ++k) {
        ++from.Count;
        from.Cards[from.Count] = run[k];
    }
    // A card back on the waste is one card fewer taken from its fan, as when a held card glides
    // back: the fan is shown as it was before the move, and a press finds its top card there.
    if (fromPile == WastePile) g.play.WasteTaken = StepWasteTakenBack(g.play.WasteTaken);
    RepaintPile(g, fromPile);

    PresentBoard(g);
    g.play.UndoAvailable = false;
}

}  // namespace vesk
