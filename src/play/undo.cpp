#include "play/undo.h"

#include <array>

#include "model/piles.h"
#include "play/play.h"
#include "play/play_state.h"
#include "render/board_painter.h"

namespace vesk {
namespace {

bool IsPlayPile(int pile) {
    return pile >= FirstColumn && pile <= WastePile;
}

// The record can only be taken back when it still fits the piles: the run lies on top of the
// destination and the source has room for it.
bool RecordFits(const PlayGame& g, int fromPile, int toPile, int count) {
    if (!IsPlayPile(fromPile) || !IsPlayPile(toPile)) return false;
    if (count < 1 || count > MaxDragCards) return false;
    const Pile& to = g.model.Piles[toPile];
    const Pile& from = g.model.Piles[fromPile];
    if (count > to.Count) return false;
    const int fromAfter = (fromPile == toPile ? from.Count - count : from.Count) + count;
    return fromAfter <= from.Capacity;
}

}  // namespace

void RememberMove(PlayState& play, int from, int to, int count) {
    play.UndoMove = {static_cast<uint8_t>(count), static_cast<uint8_t>(from),
                     static_cast<uint8_t>(to)};
    play.UndoAvailable = true;
}

void ForgetLastMove(PlayState& play) {
    play.UndoAvailable = false;  // the record keeps its values
}

void UndoLastMove(PlayGame& g) {
    if (!g.play.UndoAvailable) return;
    // Held cards belong to no pile; taking a move back under them would strand them.
    if (Dragging(g.play)) return;

    const int count = g.play.UndoMove.Count;
    const int fromPile = g.play.UndoMove.FromPile;
    const int toPile = g.play.UndoMove.ToPile;
    if (!RecordFits(g, fromPile, toPile, count)) return;

    Surface& board = g.render.BoardSurface.DC;
    std::array<uint8_t, MaxDragCards> run{};
    TakeCards(g.model.Piles[toPile], count, run.data());
    PaintPile(g, toPile, board);
    PutBackOnPile(g, fromPile, run.data(), count);
    TellNews(g, {NewsKind::Undone, run[0], static_cast<uint8_t>(toPile),
                 static_cast<uint8_t>(fromPile), static_cast<uint8_t>(count)});
    PaintPile(g, fromPile, board);

    PresentBoard(g);
    ForgetLastMove(g.play);
}

}  // namespace vesk
