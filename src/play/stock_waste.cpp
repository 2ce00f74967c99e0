// Left presses on the stock (draw one or three, or turn the waste over) and on the waste (lift
// its top card).
#include "play/play.h"
#include "play/play_state.h"
#include "play/undo.h"
#include "render/board_painter.h"
#include "render/shown_window.h"

namespace vesk {
namespace {

// Returns true when cards moved.
bool DrawOrTurnOver(PlayGame& g) {
    Pile& stock = g.model.Piles[StockPile];
    Pile& waste = g.model.Piles[WastePile];
    if (stock.Count > 0) {
        if (!DrawsThree(g.model)) {
            MoveCards(stock, waste, 1);
        } else if (stock.Count >= DrawThreeCount) {
            // Taken one by one, so the third card ends on top.
            g.model.WasteTaken = 0;
            for (int i = 0; i < DrawThreeCount; ++i) MoveCards(stock, waste, 1);
        } else {
            // The last one or two go over in stock order: the stock's top card ends on top.
            g.model.WasteTaken = 0;
            MoveCards(stock, waste, stock.Count);
        }
        return true;
    }
    if (waste.Count == 0) return false;
    // Turn the waste over: its top card becomes the stock's bottom card, so the next pass
    // draws the cards in the order of the last one.
    const int n = waste.Count;
    for (int i = 1; i <= n; ++i) stock.Cards[i] = waste.Cards[n - i + 1];
    stock.Count = static_cast<uint8_t>(n);
    waste.Count = 0;
    return true;
}

void PressStock(PlayGame& g) {
    const Pile& stock = g.model.Piles[StockPile];
    const Pile& waste = g.model.Piles[WastePile];
    const int stockBefore = stock.Count;
    if (DrawOrTurnOver(g)) {
        if (stockBefore > 0) {
            TellNews(g, {NewsKind::Drew, waste.Top(), StockPile, WastePile,
                         static_cast<uint8_t>(stockBefore - stock.Count)});
        } else {
            TellNews(g, {NewsKind::WasteTurnedOver, 0, WastePile, StockPile, stock.Count});
        }
        PaintStockAndWaste(g, g.render.BoardSurface.DC);
        MarkBoardRect(g, stock.X, stock.Y,
                      DrawsThree(g.model) ? DrawThreeStripWidth : DrawOneStripWidth, CardHeight);
    }
    // Draws and turn-overs cannot be undone, and neither can the move before them.
    ForgetLastMove(g.play);
}

void LiftWasteTop(PlayGame& g, int fanOffset, int x, int y) {
    const Pile& waste = g.model.Piles[WastePile];
    LiftIntoHand(g, WastePile, 1, DragKindWaste, x, y, waste.X + fanOffset, waste.Y);
    if (DrawsThree(g.model)) ++g.model.WasteTaken;  // the painter shifts the fan by it
    PaintStockAndWaste(g, g.render.BoardSurface.DC);
    if (DrawsThree(g.model)) {
        // The painter keeps the fan's remaining cards in place, so only the part left of the
        // lifted card needs showing; DragTo covers the rest.
        MarkBoardRect(g, waste.X, waste.Y, WasteFanStep * (WasteFanSize - g.model.WasteTaken),
                      CardHeight);
    }
    DragTo(g, x, y);
}

}  // namespace

int WasteTopSlot(const PlayGame& g) {
    if (!DrawsThree(g.model)) return 0;
    return WasteFanTopSlot(g.model.Piles[WastePile].Count, g.model.WasteTaken);
}

bool ShowNextFanIfUsedUp(PlayGame& g) {
    PlayState& play = g.play;
    if (play.DragKind != DragKindWaste || g.model.WasteTaken != WasteFanSize) return false;
    g.model.WasteTaken = 0;
    PaintStockAndWaste(g, g.render.BoardSurface.DC);
    return true;
}

bool ClickStockOrWaste(PlayGame& g, int x, int y) {
    const Pile& stock = g.model.Piles[StockPile];
    const Pile& waste = g.model.Piles[WastePile];
    const int fanOffset = WasteFanStep * WasteTopSlot(g);
    if (InCardArea(stock.X, stock.Y, x, y)) {
        PressStock(g);
        return true;
    }
    if (!InCardArea(waste.X + fanOffset, waste.Y, x, y)) return false;
    // A press on an empty waste is used up: it neither lifts nor drags the window.
    if (waste.Count > 0) LiftWasteTop(g, fanOffset, x, y);
    return true;
}

}  // namespace vesk
