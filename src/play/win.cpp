// The win check, the bouncing-card celebration and the question that follows it.

#include "model/piles.h"
#include "play/keyboard_play.h"
#include "play/new_game.h"
#include "play/play.h"
#include "play/play_state.h"
#include "play/undo.h"
#include "render/board_painter.h"
#include "render/card_painter.h"
#include "render/shown_window.h"

namespace vesk {
namespace {

constexpr const char* kNewGameQuestion = "Do you want to start a new game?";
constexpr const char* kNewGameTitle = "New Game?";

constexpr float kStartVX = 4.0f;
constexpr float kStartVY = 3.0f;
constexpr uint32_t kCelebrationMs = 30000;
constexpr int kBounceSpread = 9;  // a bounce adds Int(9r) - 4: -4..4
constexpr int kBounceOffset = 4;
constexpr int kJitterSpread = 3;  // every frame adds Int(3r) - 1: -1..1
constexpr int kJitterOffset = 1;

bool AllFoundationsComplete(const PlayGame& g) {
    for (int pile = FirstFoundation; pile <= LastFoundation; ++pile) {
        if (g.model.Piles[pile].Count != RankCount) return false;
    }
    return true;
}

float RandomKick(Random& rng) {
    return static_cast<float>(rng.Below(kBounceSpread) - kBounceOffset);
}
float RandomJitter(Random& rng) {
    return static_cast<float>(rng.Below(kJitterSpread) - kJitterOffset);
}

}  // namespace

void CheckForWin(PlayGame& g) {
    // Handlers run during the celebration may call this again; they must find it busy.
    if (g.play.InWinCheck) return;
    g.play.InWinCheck = true;
    if (!AllFoundationsComplete(g)) {
        g.play.InWinCheck = false;
        return;
    }
    TellNews(g, {NewsKind::Won});
    if (g.sound.PlaySounds) g.tk.PlaySound(g.sound.WinSound, SoundMode::Sync);
    PlayWinAnimation(g);

    const MsgResult answer = AskQuestion(g, kNewGameQuestion, kNewGameTitle, MsgButtons::YesNoOnly);
    if (answer != MsgResult::Yes) g.CleanUpAndEnd();
    NewGame(g, DeckOrder::Shuffled);
    RedrawBoard(g);
    PresentBoard(g);
    g.play.InWinCheck = false;
}

void PlayWinAnimation(PlayGame& g) {
    const HiddenFocusRing hidden(g);
    Random& rng = g.model.Rng;
    rng.Seed(g.tk.ClockSeed());
    g.play.AnimationDone = false;
    int k = 1;
    float px = static_cast<float>(FoundationLeft);
    float py = static_cast<float>(TopRowY);
    float vx = kStartVX;
    float vy = kStartVY;
    const bool sounds = g.sound.PlaySounds;
    if (sounds) g.tk.PlaySound(g.sound.WinLoopSound, SoundMode::AsyncLoop);

    const float maxX = static_cast<float>(g.render.BoardWidth - CardWidth);
    const float maxY = static_cast<float>(g.render.BoardHeight - CardHeight);
    Surface& board = g.render.BoardSurface.DC;
    const uint32_t t0 = g.tk.TickCount();
    while (!g.play.AnimationDone) {
        // The frame that passes the limit still runs to its end.
        if (static_cast<uint32_t>(g.tk.TickCount() - t0) > kCelebrationMs) {
            g.play.AnimationDone = true;
        }

        Card card = g.model.Deck[k];
        card.Face = FaceUp;
        const int x = ToPixel(px);
        const int y = ToPixel(py);
        PaintCard(g, g.render.Styles, board, x, y, card);
        MarkBoardRect(g, x, y, CardWidth, CardHeight);
        g.tk.UpdateWindow();  // every frame is seen

        if (px + vx > maxX || px + vx < 0) {
            const float a = RandomKick(rng);
            const float b = RandomKick(rng);
            vx = a - vx;
            vy += b;
        }
        if (py + vy > maxY || py + vy < 0) {
            const float c = RandomKick(rng);
            const float d = RandomKick(rng);
            vy = c - vy;
            vx += d;
        }
        px += vx;
        py += vy;
        vx += RandomJitter(rng);
        vy += RandomJitter(rng);

        if (++k > DeckSize) {
            k = 1;
            g.tk.ProcessEvents();  // the only moment input reaches the program
        }
    }
    if (sounds) g.tk.StopSound();
    RedrawBoard(g);
}

void DebugWinGame(PlayGame& g) {
    // Held cards go back first: a win leaves nothing in the hand to drop onto a full foundation.
    EndGesture(g);
    for (int pile = FirstFoundation; pile <= LastFoundation; ++pile) {
        g.model.Piles[pile].Count = RankCount;
    }
    // The piles changed outside any recorded move, so the last move can no longer be taken back.
    ForgetLastMove(g.play);
    CheckForWin(g);
}

}  // namespace vesk
