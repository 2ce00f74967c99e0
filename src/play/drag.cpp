// Drawing the held cards as they follow the pointer, and gliding them back to their pile.
#include <algorithm>
#include <cstdlib>

#include "play/play.h"
#include "play/play_state.h"
#include "render/board_painter.h"
#include "render/card_painter.h"
#include "render/picture.h"
#include "render/shown_window.h"

namespace vesk {
namespace {

// The held cards are now drawn at (x, y); a double-click acts there too.
void SetDrawnCorner(PlayState& play, int x, int y) {
    play.DragX = x;
    play.DragY = y;
    play.DoubleClickX = x;
    play.DoubleClickY = y;
}

void PaintHeldCards(PlayGame& g, Surface& target, int x, int y) {
    // Each card but the last shows only the strip above the next.
    const int last = g.play.DragCount - 1;
    for (int k = 0; k <= last; ++k) {
        const int top = y + FanStep * k;
        const BoardRect shows{x, top, CardWidth, k < last ? FanStep : CardHeight};
        PaintCard(g, g.render.Styles, target, x, top, g.model.Deck[g.play.DragCards[k]], shows);
    }
}

// A short move: compose the board under the union of the old and the new image with the cards
// on it in DragSurface, then show the whole union over the board.
void DrawIncrementally(PlayGame& g, int nx, int ny, int h) {
    PlayState& play = g.play;
    Surface& scratch = g.render.DragSurface.DC;
    const int left = std::min(play.DragX, nx);
    const int top = std::min(play.DragY, ny);
    const int right = std::max(play.DragX, nx) + CardWidth;
    const int bottom = std::max(play.DragY, ny) + h;
    BitBlt(scratch, 0, 0, right - left, bottom - top, g.render.BoardSurface.DC, left, top, SRCCOPY);
    SetDrawnCorner(play, nx, ny);
    PaintHeldCards(g, scratch, nx - left, ny - top);
    ShowOverBoard(g, left, top, right - left, bottom - top);
}

// A long move, whose union would not fit DragSurface: show the board where the old image was
// (one row of cards more than the stack, as it may have been drawn), and the new image over it.
void DrawApart(PlayGame& g, int nx, int ny, int h) {
    PlayState& play = g.play;
    Surface& scratch = g.render.DragSurface.DC;
    MarkBoardRect(g, play.DragX, play.DragY, CardWidth, FanStep * play.DragCount + CardHeight);
    SetDrawnCorner(play, nx, ny);
    PaintHeldCards(g, scratch, 0, 0);
    ShowOverBoard(g, nx, ny, CardWidth, h);
}

}  // namespace

BoardPoint HeldCardsHome(const PlayGame& g) {
    const PlayState& play = g.play;
    const PileArray& piles = g.model.Piles;
    switch (play.DragKind) {
        case DragKindTableau: {
            const Pile& p = piles[play.DragSource];
            return {p.X, p.Y + FanStep * p.Count};
        }
        case DragKindFoundation:
            return {piles[play.DragSource].X, piles[play.DragSource].Y};
        case DragKindWaste: {
            const Pile& waste = piles[WastePile];
            int slot = 0;
            if (DrawsThree(g.model)) {
                // The fan slot the card was lifted from: the top slot of the fan as it was, with
                // the card on the waste and not yet counted as taken.
                slot = WasteFanTopSlot(waste.Count + 1, g.model.WasteTaken - 1);
            }
            return {waste.X + WasteFanStep * slot, waste.Y};
        }
        default:  // no card was ever lifted; there is nothing to glide
            return {play.DragX, play.DragY};
    }
}

namespace {

// Sleeps until ms milliseconds have passed since t0; handles no event meanwhile.
void WaitSince(Toolkit& tk, uint32_t t0, uint32_t ms) {
    for (;;) {
        const uint32_t passed = tk.TickCount() - t0;
        if (passed >= ms) return;
        tk.SleepFor(ms - passed);
    }
}

// Puts the held cards back on their pile, bottom card first, and ends the drag. With no cards
// held (the end of a window drag) nothing is put back and the pile of the last lift is merely
// repainted as it stands.
void PutBackHeldCards(PlayGame& g) {
    PlayState& play = g.play;
    if (play.DragCount > 0) {
        TellNews(g, {NewsKind::PutBack, play.DragCards[0], play.DragSource, 0, play.DragCount});
    }
    PutBackOnPile(g, play.DragSource, play.DragCards.data(), play.DragCount);
    PaintPile(g, play.DragSource, g.render.BoardSurface.DC);
    play.DragCount = 0;
    play.WindowDrag = false;
    PresentBoard(g);
}

}  // namespace

void DragTo(PlayGame& g, int x, int y) {
    PlayState& play = g.play;
    const int nx = x - play.GrabDX;
    const int ny = y - play.GrabDY;
    if (play.DragCount == 0) return;
    MakeDragSurface(g);
    // Should making it fail, its report lets events in, and one of them may have ended the
    // drag: then there is nothing left to draw.
    if (play.DragCount == 0) return;
    const int h = StackHeight(play.DragCount);
    if (std::abs(ny - play.DragY) >= CardHeight || std::abs(nx - play.DragX) >= CardWidth) {
        DrawApart(g, nx, ny, h);
    } else {
        DrawIncrementally(g, nx, ny, h);
    }
}

void ReturnDraggedCards(PlayGame& g) {
    PlayState& play = g.play;
    const int fx = play.DragX;
    const int fy = play.DragY;
    const BoardPoint to = HeldCardsHome(g);
    play.GrabDX = 0;
    play.GrabDY = 0;
    // Paced steps with no event processing: nothing can interfere while the cards travel. Each
    // step is shown before the wait.
    for (int i = 1; i <= GlideSteps; ++i) {
        const uint32_t t0 = g.tk.TickCount();
        DragTo(g, fx + (to.X - fx) * i / GlideSteps, fy + (to.Y - fy) * i / GlideSteps);
        g.tk.UpdateWindow();
        WaitSince(g.tk, t0, GlideStepMs);
    }
    PutBackHeldCards(g);
}

void EndGesture(PlayGame& g) {
    PlayState& play = g.play;
    if (play.DragCount > 0) PutBackHeldCards(g);
    play.DragCount = 0;
    play.WindowDrag = false;
    play.PressedButton = 0;
    play.StaleButtons = ButtonLeft | ButtonRight | ButtonMiddle;
}

MsgResult AskQuestion(PlayGame& g, const std::string& text, const std::string& title,
                      MsgButtons buttons, const YesNoCaptions& captions) {
    EndGesture(g);
    return g.tk.MessageBox(text, title, buttons, MsgIcon::Question, captions);
}

}  // namespace vesk
