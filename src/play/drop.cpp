// Releasing held cards over a tableau column or a foundation; the move rules are in model/rules.h.
#include "model/rules.h"
#include "play/play.h"
#include "play/play_state.h"
#include "render/board_painter.h"
#include "sound/clips.h"

namespace vesk {
namespace {

bool HoldingCards(const PlayState& play) {
    return play.DragCount > 0;
}

}  // namespace

bool DropOnTableau(PlayGame& g, int x, int y) {
    PlayState& play = g.play;
    if (!HoldingCards(play)) return false;
    const int px = x - play.GrabDX;
    const int py = y - play.GrabDY;
    for (int column = FirstColumn; column <= LastColumn; ++column) {
        const Pile& p = g.model.Piles[column];
        if (!InColumnZone(p.X, p.Y, p.Count, px, py)) continue;
        // The zones never overlap, so no other column can take the cards.
        if (!ColumnTakes(p, g.model, g.model.Deck[play.DragCards[0]])) return false;
        const TouchedPiles touched = CommitMove(g, {play.DragSource, column, play.DragCount, true});
        PaintPile(g, touched.To, g.render.BoardSurface.DC);
        PresentBoard(g);
        // Cards put back on their own column make no sound.
        if (!(play.DragKind == DragKindTableau && play.DragSource == column)) {
            PlaySoundClip(g.tk, g.sound, g.sound.MoveSound);
        }
        return true;
    }
    return false;
}

bool DropOnFoundation(PlayGame& g, int x, int y) {
    PlayState& play = g.play;
    if (!HoldingCards(play) || play.DragCount > 1) return false;
    const int px = x - play.GrabDX;
    const int py = y - play.GrabDY;
    for (int foundation = FirstFoundation; foundation <= LastFoundation; ++foundation) {
        const Pile& p = g.model.Piles[foundation];
        if (!InFoundationZone(p.X, p.Y, px, py)) continue;
        if (!FoundationTakes(foundation, p, g.model, g.model.Deck[play.DragCards[0]])) return false;
        const TouchedPiles touched = CommitMove(g, {play.DragSource, foundation, 1, true});
        PaintPile(g, touched.To, g.render.BoardSurface.DC);
        // A card can only come back to a foundation from that same one: no sound then.
        if (play.DragKind != DragKindFoundation) PlaySoundClip(g.tk, g.sound, g.sound.GoalSound);
        ShowNextFanIfUsedUp(g);
        PresentBoard(g);
        CheckForWin(g);
        return true;
    }
    return false;
}

}  // namespace vesk
