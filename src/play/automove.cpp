// Sends the card under a double-click or right click straight to its foundation.
#include <algorithm>

#include "model/piles.h"
#include "model/rules.h"
#include "play/play.h"
#include "play/play_state.h"
#include "render/board_painter.h"
#include "render/shown_window.h"
#include "sound/clips.h"

namespace vesk {
namespace {

// The rows below an empty column's top edge where its blank "top card" still counts as a hit:
// the record lies one fan step above the column's first place (-14..89), so it ends FanStep rows
// short of a card.
constexpr int kEmptyColumnHitRows = CardHeight - FanStep;

struct ColumnHit {
    int Column = 0;  // 0: no column hit
    int Card = 0;    // slot 1..Count, or 0 for the blank "top" of an empty column
};

ColumnHit FindColumnHit(const PlayGame& g, int x, int y) {
    for (int i = FirstColumn; i <= LastColumn; ++i) {
        const Pile& pile = g.model.Piles[i];
        if (!InColumnArea(pile.X, pile.Y, pile.Count, x, y)) continue;
        const int ry = y - pile.Y;
        if (pile.Count == 0) return ry < kEmptyColumnHitRows ? ColumnHit{i, 0} : ColumnHit{};
        const int card = ColumnCardAt(ry, pile.Count);
        // The rows just below the top card: no column hit.
        return card != 0 ? ColumnHit{i, card} : ColumnHit{};
    }
    return {};
}

// True when the card's foundation takes it.
bool FitsFoundation(const PlayGame& g, const Card& card) {
    const int foundation = FoundationFor(card);
    return FoundationTakes(foundation, g.model.Piles[foundation], g.model, card);
}

void ShowFoundation(PlayGame& g, int foundation) {
    PaintFoundation(g, foundation, g.render.BoardSurface.DC);
    const Pile& pile = g.model.Piles[foundation];
    MarkBoardRect(g, pile.X, pile.Y, CardWidth, CardHeight);
}

bool MoveFromColumn(PlayGame& g, const ColumnHit& hit) {
    Pile& column = g.model.Piles[hit.Column];
    const int n = column.Count;
    const Card& card = g.model.Deck[column.Top()];
    // A face-down top card, and the blank record of an empty column, end here unchecked.
    if (card.Face != FaceUp) return false;
    if (hit.Card != n || !FitsFoundation(g, card)) {
        CheckForWin(g);
        return false;
    }
    const TouchedPiles touched = CommitMove(g, {hit.Column, FoundationFor(card), 1, false});

    ShowFoundation(g, touched.To);
    PaintPile(g, touched.From, g.render.BoardSurface.DC);
    MarkBoardRect(g, column.X, column.Y, CardWidth, g.render.BoardHeight - column.Y);

    PlaySoundClip(g.tk, g.sound, g.sound.GoalSound);
    CheckForWin(g);
    return true;
}

bool MoveFromWaste(PlayGame& g) {
    // The blank record of an empty waste never fits.
    const Card& card = g.model.Deck[g.model.Piles[WastePile].Top()];
    if (!FitsFoundation(g, card)) {
        CheckForWin(g);
        return false;
    }
    const TouchedPiles touched = CommitMove(g, {WastePile, FoundationFor(card), 1, false});
    ShowFoundation(g, touched.To);

    // Taking the top card counts as taking it from the fan, which keeps the cards left in it
    // where they were.
    g.model.WasteTaken = StepWasteTakenOn(g.model.WasteTaken);
    PaintPile(g, touched.From, g.render.BoardSurface.DC);
    PresentBoard(g);

    PlaySoundClip(g.tk, g.sound, g.sound.GoalSound);
    CheckForWin(g);
    return true;
}

}  // namespace

bool AutoMoveToFoundation(PlayGame& g, int x, int y) {
    if (Dragging(g.play)) return false;

    const ColumnHit hit = FindColumnHit(g, x, y);
    if (hit.Column != 0) return MoveFromColumn(g, hit);

    const Pile& waste = g.model.Piles[WastePile];
    if (InCardAreaWithRightEdge(waste.X, waste.Y, x, y)) return MoveFromWaste(g);

    const Pile& stock = g.model.Piles[StockPile];
    if (InCardAreaWithRightEdge(stock.X, stock.Y, x, y)) {
        // The second click of a double-click on the stock draws again: a new left press there,
        // as the window's own would run it (the auto-move runs only while the game is not
        // paused). The left press's stock area ends one pixel short of this zone; its last
        // pixel column would start a window drag there, so the press is made on the stock's
        // last column instead.
        ClearStaleButton(g, ButtonLeft);
        PressAt(g, ButtonLeft, std::min(x, stock.X + CardWidth - 1), y);
        CheckForWin(g);
        return true;
    }

    CheckForWin(g);
    return false;
}

}  // namespace vesk
