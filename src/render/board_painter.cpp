#include "render/board_painter.h"

#include <cstdint>

#include "model/piles.h"
#include "render/card_painter.h"
#include "render/picture.h"
#include "render/render_state.h"
#include "render/shown_window.h"
#include "render/status_bar.h"

namespace vesk {
namespace {

// Erasing is tiling the rectangle with the background, as it lies from the board's top-left.
void Erase(const RenderGame& g, Surface& target, int x, int y, int w, int h) {
    TileBlt(target, x, y, w, h, g.render.BackgroundSurface.DC);
}

// A 3-pixel strip per full ten cards, hinting at a thick pile.
int StackEdgeCount(int cards) {
    return cards / CardsPerStackEdge;
}

void PaintStock(const RenderGame& g, Surface& target, const Pile& stock) {
    const int backRow = g.render.Styles.BackStyle * CardHeight;
    const int edgeSourceX = CardWidth - StackEdgeWidth;  // the back's right edge
    for (int i = 1; i <= StackEdgeCount(stock.Count); ++i) {
        BitBlt(target, stock.X + CardWidth + StackEdgeWidth * (i - 1), stock.Y, StackEdgeWidth,
               CardHeight, g.render.BacksPicture.DC, edgeSourceX, backRow, SRCCOPY);
    }
    const Card& shown = stock.Count > 0 ? g.model.BackCard : g.model.EmptyStockCard;
    PaintCard(g, g.render.Styles, target, stock.X, stock.Y, shown);
}

void PaintWasteDrawOne(const RenderGame& g, Surface& target, const Pile& waste) {
    PaintCard(g, g.render.Styles, target, waste.X, waste.Y, g.model.Deck[waste.Top()]);
    const int frontRow = g.render.Styles.FrontStyle * CardHeight;
    for (int i = 1; i <= StackEdgeCount(waste.Count); ++i) {
        BitBlt(target, waste.X - StackEdgeWidth * i, waste.Y, StackEdgeWidth, CardHeight,
               g.render.FrontsPicture.DC, 0, frontRow, SRCCOPY);
    }
}

// The fan up to the waste's top card. It follows WasteTaken in every repaint, not only while a
// waste card is held, so the top card is always shown in the slot where a press finds it.
void PaintWasteDrawThree(const RenderGame& g, Surface& target, const Pile& waste) {
    const int topSlot = WasteFanTopSlot(waste.Count, g.model.WasteTaken);
    const int firstCard = waste.Count - topSlot;
    for (int slot = 0; slot <= topSlot; ++slot) {
        PaintCard(g, g.render.Styles, target, waste.X + WasteFanStep * slot, waste.Y,
                  g.model.Deck[waste.Cards[firstCard + slot]]);
    }
}

}  // namespace

void PaintColumn(RenderGame& g, int column, Surface& target) {
    const Pile& pile = g.model.Piles[column];
    Erase(g, target, pile.X, pile.Y, CardWidth, g.render.BoardHeight - pile.Y);
    for (int j = 1; j <= pile.Count; ++j) {
        const Card& card = g.model.Deck[pile.Cards[j]];
        // A card under the next one shows only the strip above it.
        const int top = pile.Y + FanStep * (j - 1);
        const BoardRect shows{pile.X, top, CardWidth, j < pile.Count ? FanStep : CardHeight};
        PaintCard(g, g.render.Styles, target, pile.X, top,
                  card.Face == FaceUp ? card : g.model.BackCard, shows);
    }
}

void PaintTableau(RenderGame& g, Surface& target) {
    for (int c = FirstColumn; c <= LastColumn; ++c) PaintColumn(g, c, target);
}

void PaintFoundation(RenderGame& g, int foundation, Surface& target) {
    const Pile& pile = g.model.Piles[foundation];
    if (pile.Count > 0) {
        PaintCard(g, g.render.Styles, target, pile.X, pile.Y, g.model.Deck[pile.Top()]);
        return;
    }
    // Each foundation has its own placeholder: image on top, mask below it in the goal sheet.
    const Surface& goal = g.render.GoalPicture.DC;
    const int cellX = (foundation - FirstFoundation) * CardWidth;
    Erase(g, target, pile.X, pile.Y, CardWidth, CardHeight);
    BitBlt(target, pile.X, pile.Y, CardWidth, CardHeight, goal, cellX, GoalMaskTop, SRCAND);
    BitBlt(target, pile.X, pile.Y, CardWidth, CardHeight, goal, cellX, GoalImageTop, SRCINVERT);
}

void PaintFoundations(RenderGame& g, Surface& target) {
    for (int f = FirstFoundation; f <= LastFoundation; ++f) PaintFoundation(g, f, target);
}

void PaintStockAndWaste(RenderGame& g, Surface& target) {
    const Pile& stock = g.model.Piles[StockPile];
    const Pile& waste = g.model.Piles[WastePile];
    Erase(g, target, stock.X, stock.Y, CardWidth, CardHeight);
    Erase(g, target, waste.X - WasteGap, waste.Y, WasteGap, CardHeight);
    Erase(g, target, waste.X, waste.Y, WasteAreaWidth, CardHeight);

    PaintStock(g, target, stock);
    if (waste.Count == 0) return;
    if (DrawsThree(g.model)) {
        PaintWasteDrawThree(g, target, waste);
    } else {
        PaintWasteDrawOne(g, target, waste);
    }
}

void PaintPile(RenderGame& g, int pile, Surface& target) {
    if (IsColumn(pile)) {
        PaintColumn(g, pile, target);
    } else if (IsFoundation(pile)) {
        PaintFoundation(g, pile, target);
    } else if (pile == StockPile || pile == WastePile) {
        PaintStockAndWaste(g, target);
    }
}

void PaintBoard(RenderGame& g) {
    Surface& board = g.render.BoardSurface.DC;
    TileBlt(board, 0, 0, g.render.BoardSurface.Width(), g.render.BoardSurface.Height(),
            g.render.BackgroundSurface.DC);
    PaintTableau(g, board);
    PaintFoundations(g, board);
    PaintStockAndWaste(g, board);
}

void RedrawBoard(RenderGame& g) {
    PaintBoard(g);
    LayoutStatusBar(g);
    PresentBoard(g);
}

void PresentBoard(RenderGame& g) {
    ClearOverBoard(g);
    MarkBoardRect(g, 0, 0, g.render.BoardWidth, g.render.BoardHeight);
}

}  // namespace vesk
