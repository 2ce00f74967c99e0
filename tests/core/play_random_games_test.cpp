// Many seeded random games played through the public event handlers only. After every event
// every card is in exactly one place and the piles obey the rules of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "model/new_game.h"
#include "support/play_fixture.h"

namespace vesk::test {
namespace {

// Sized to stay well under a minute in the sanitizer build, where every board copy is slow.
constexpr int kGames = 120;
constexpr int kEventsPerGame = 250;
constexpr uint32_t kSeed = 20261215;
// Each clock read passes 40 s: glides take no real time and a celebration ends after a frame.
constexpr uint32_t kFastClock = 40000;
// During a debug win the celebration runs long enough for a few event passes.
constexpr uint32_t kCelebrationClock = 100;
constexpr int kHousekeepingEvery = 64;

int CapacityOf(int pile) {
    if (IsColumn(pile)) return ColumnCapacity;
    if (IsFoundation(pile)) return FoundationCapacity;
    return StockCapacity;
}

::testing::AssertionResult PilesAreConsistent(const Game& g) {
    std::array<int, DeckSize + 1> seen{};
    std::array<int, DeckSize + 1> records{};
    for (int i = 1; i <= DeckSize; ++i) {
        const Card& c = g.model.Deck[i];
        if (c.Rank < 1 || c.Rank > RankCount || c.Suit >= SuitCount) {
            return ::testing::AssertionFailure() << "deck record " << i << " is no card";
        }
        ++records[c.Suit * RankCount + c.Rank];
    }
    for (int i = 1; i <= DeckSize; ++i) {
        if (records[i] != 1) return ::testing::AssertionFailure() << "card " << i << " not once";
    }
    for (int p = 1; p <= PileCount; ++p) {
        const Pile& pile = g.model.Piles[p];
        if (pile.Cards[0] != 0) return ::testing::AssertionFailure() << "slot 0 of pile " << p;
        if (pile.Count > CapacityOf(p)) {
            return ::testing::AssertionFailure() << "pile " << p << " holds " << int(pile.Count);
        }
        bool faceUpSeen = false;
        for (int j = 1; j <= pile.Count; ++j) {
            const uint8_t index = pile.Cards[j];
            if (index < 1 || index > DeckSize) {
                return ::testing::AssertionFailure()
                       << "pile " << p << " slot " << j << " holds " << int(index);
            }
            ++seen[index];
            const Card& card = g.model.Deck[index];
            if (IsColumn(p)) {
                if (card.Face == FaceUp) faceUpSeen = true;
                if (faceUpSeen && card.Face != FaceUp) {
                    return ::testing::AssertionFailure()
                           << "column " << p << ": face-down card over a face-up one";
                }
            }
            if (IsFoundation(p) && (card.Suit != p - FirstFoundation || card.Rank != j)) {
                return ::testing::AssertionFailure()
                       << "foundation " << p << " slot " << j << " holds rank " << int(card.Rank)
                       << " of suit " << int(card.Suit);
            }
        }
    }
    const PlayState& play = g.play;
    if (play.DragCount > MaxDragCards) {
        return ::testing::AssertionFailure() << "holding " << int(play.DragCount);
    }
    if (play.DragCount > 0 && !play.Dragging) {
        return ::testing::AssertionFailure() << "cards held outside a drag";
    }
    for (int k = 0; k < play.DragCount; ++k) {
        const uint8_t index = play.DragCards[k];
        if (index < 1 || index > DeckSize) return ::testing::AssertionFailure() << "held 0";
        ++seen[index];
    }
    for (int i = 1; i <= DeckSize; ++i) {
        if (seen[i] != 1) {
            return ::testing::AssertionFailure()
                   << "deck index " << i << " is in " << seen[i] << " places";
        }
    }
    return ::testing::AssertionSuccess();
}

struct Point {
    float x, y;
};

// Plays random events: mostly gestures aimed at the piles, and now and then an undo, a new deal,
// a change of the draw rule or the debug win.
class RandomPlayer {
  public:
    RandomPlayer(PlayTable& table, uint32_t seed) : t_(table), g_(table.g), rng_(seed) {}

    // Plays one game; returns false after the first broken invariant (already reported).
    bool PlayGame() {
        if (Chance(0.5)) {
            Act("new game", [&] { NewGame(g_, 1); });
        } else {
            Act("unshuffled game", [&] { NoShuffleGameCommand(g_); });
        }
        for (int event = 0; event < kEventsPerGame && ok_; ++event) {
            PlayOneEvent();
            if (event % kHousekeepingEvery == 0) {
                t_.tk.shownRects.clear();
                t_.tk.sounds.clear();
                t_.tk.messageBoxes.clear();
            }
        }
        return ok_;
    }

  private:
    enum Event {
        kDrag,
        kClick,
        kDoubleClick,
        kRightClick,
        kMiddleClick,
        kRightDuringDrag,
        kUndo,
        kNewGame,
        kUnshuffledGame,
        kToggleDraw,
        kStray,
        kDebugWin,
        kPlannedMove,
        kEventKinds
    };

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // Runs one handler call and checks the piles after it (not inside a celebration, where
    // the debug win's claimed foundations are expected to break the rules).
    template <typename F>
    void Act(const char* what, F&& handler) {
        ++depth_;
        handler();
        --depth_;
        ++events_;
        if (depth_ > 0 || !ok_) return;
        const ::testing::AssertionResult r = PilesAreConsistent(g_);
        if (!r) {
            ok_ = false;
            ADD_FAILURE() << "after event " << events_ << " (" << what << "): " << r.message();
        }
    }

    float Jitter() {
        static constexpr float kFractions[] = {0.f, 0.f, 0.4f, -0.4f, 0.5f};
        return kFractions[Uniform(0, 4)];
    }

    // A point on or near a pile, or anywhere on the board.
    Point NearPile() {
        const int pick = Uniform(0, 99);
        int x = 0, y = 0;
        if (pick < 55) {
            const Pile& p = t_.pile(Uniform(FirstColumn, LastColumn));
            const int top = FanStep * std::max(0, p.Count - 1);
            x = p.X + Uniform(-3, CardWidth + 2);
            y = Chance(0.6) ? p.Y + top + Uniform(0, CardHeight)
                            : p.Y + Uniform(-5, top + CardHeight + 16);
        } else if (pick < 67) {
            const Pile& p = t_.pile(Uniform(FirstFoundation, LastFoundation));
            x = p.X + Uniform(-3, CardWidth + 2);
            y = p.Y + Uniform(-3, CardHeight + 2);
        } else if (pick < 77) {
            const Pile& p = t_.pile(StockPile);
            x = p.X + Uniform(-2, CardWidth + 2);
            y = p.Y + Uniform(-2, CardHeight + 2);
        } else if (pick < 93) {
            const Pile& p = t_.pile(WastePile);
            x = p.X + Uniform(-2 * WasteFanStep, WasteAreaWidth + 2);
            y = p.Y + Uniform(-2, CardHeight + 2);
        } else {
            x = Uniform(0, kBoardWidth - 1);
            y = Uniform(0, kBoardHeight - 1);
        }
        return {x + Jitter(), y + Jitter()};
    }

    // Where to let go of the held cards: mostly so that their corner lands near a pile's drop
    // place, which makes many drops legal.
    Point ReleasePoint() {
        if (g_.play.DragCount == 0 || Chance(0.15)) return NearPile();
        int cornerX = 0, cornerY = 0;
        if (Chance(0.7)) {
            const Pile& p = t_.pile(Uniform(FirstColumn, LastColumn));
            cornerX = p.X + Uniform(-40, 40);
            cornerY = p.Y + FanStep * p.Count + Uniform(-30, 30);
        } else {
            const Pile& p = t_.pile(Uniform(FirstFoundation, LastFoundation));
            cornerX = p.X + Uniform(-40, 40);
            cornerY = p.Y + Uniform(-60, 60);
        }
        return {float(cornerX + g_.play.GrabDX) + Jitter(),
                float(cornerY + g_.play.GrabDY) + Jitter()};
    }

    void Down(int button, Point p) {
        Act("press", [&] { MouseDown(g_, button, 0, p.x, p.y); });
    }
    void Up(int button, Point p) {
        Act("release", [&] { MouseUp(g_, button, 0, p.x, p.y); });
    }
    void MoveTo(int buttons, Point p) {
        Act("move", [&] { MouseMove(g_, buttons, 0, p.x, p.y); });
    }

    void Drag() {
        Down(ButtonLeft, NearPile());
        const Point to = ReleasePoint();
        for (int i = Uniform(0, 2); i > 0; --i) MoveTo(ButtonLeft, NearPile());
        if (Chance(0.05)) Act("undo while holding", [&] { UndoLastMove(g_); });  // Ctrl+Z
        MoveTo(Chance(0.9) ? ButtonLeft : ButtonLeft | ButtonRight, to);
        Up(ButtonLeft, to);
    }

    // A point on card `slot` of a column, on its visible strip.
    Point OnColumnCard(const Pile& p, int slot) {
        const int strip = slot == p.Count ? CardHeight : FanStep;
        return {float(p.X + Uniform(0, CardWidth - 1)),
                float(p.Y + FanStep * (slot - 1) + Uniform(0, strip - 1))};
    }

    // Where the bottom card `a` may go: the columns and the foundation that accept it.
    std::vector<int> TargetsFor(const Card& a, int source, bool single) {
        std::vector<int> targets;
        for (int c = FirstColumn; c <= LastColumn; ++c) {
            const Pile& p = t_.pile(c);
            if (c == source) continue;
            const Card& top = g_.model.Deck[p.Top()];
            const bool fits = p.Count == 0 ? a.Rank == RankCount
                                           : ColourOf(a) != ColourOf(top) && a.Rank + 1 == top.Rank;
            if (fits) targets.push_back(c);
        }
        const Pile& f = t_.pile(FirstFoundation + a.Suit);
        if (single && f.Count < RankCount && a.Rank == g_.model.Deck[f.Top()].Rank + 1) {
            targets.push_back(FirstFoundation + a.Suit);
        }
        return targets;
    }

    // Plays a move the rules allow, found by looking at the board, through the same pointer
    // events a player would use: a drag, a double-click or right click to the foundation, or a
    // press that turns a face-down top card. Random events alone rarely get a game far.
    void PlannedMove() {
        struct Option {
            Point from;
            int target;  // 0: just press (turn over, or draw)
        };
        std::vector<Option> options;
        for (int c = FirstColumn; c <= LastColumn; ++c) {
            const Pile& p = t_.pile(c);
            for (int j = 1; j <= p.Count; ++j) {
                const Card& card = g_.model.Deck[p.Cards[j]];
                if (card.Face != FaceUp) {
                    if (j == p.Count) options.push_back({OnColumnCard(p, j), 0});
                    continue;
                }
                for (int target : TargetsFor(card, c, j == p.Count)) {
                    options.push_back({OnColumnCard(p, j), target});
                }
            }
        }
        const Pile& waste = t_.pile(WastePile);
        if (waste.Count > 0) {
            const Point onTop = {
                float(waste.X + WasteFanStep * WasteTopSlot(g_) + Uniform(0, CardWidth - 1)),
                float(waste.Y + Uniform(0, CardHeight))};
            for (int target : TargetsFor(g_.model.Deck[waste.Top()], WastePile, true)) {
                options.push_back({onTop, target});
            }
        }
        if (options.empty() || Chance(0.1)) {
            const Pile& stock = t_.pile(StockPile);
            options.push_back({{float(stock.X + 5), float(stock.Y + 5)}, 0});
        }
        // Cards that can go up usually do, so that games get far, some of them to the win.
        std::vector<Option> upward;
        for (const Option& o : options) {
            if (IsFoundation(o.target)) upward.push_back(o);
        }
        const std::vector<Option>& pool = !upward.empty() && Chance(0.7) ? upward : options;
        const Option o = pool[Uniform(0, int(pool.size()) - 1)];
        if (o.target == 0 || (IsFoundation(o.target) && Chance(0.5))) {
            if (o.target != 0 && Chance(0.5)) {
                Down(ButtonRight, o.from);
                Up(ButtonRight, o.from);
            } else {
                PointerEvent(kDoubleClick, o.from);
            }
            return;
        }
        Down(ButtonLeft, o.from);
        const Pile& to = t_.pile(o.target);
        const int cornerY = IsColumn(o.target) ? to.Y + FanStep * to.Count : to.Y;
        const Point release = {float(to.X + Uniform(-10, 10) + g_.play.GrabDX),
                               float(cornerY + Uniform(-10, 10) + g_.play.GrabDY)};
        MoveTo(ButtonLeft, release);
        Up(ButtonLeft, release);
    }

    void PointerEvent(Event kind) { PointerEvent(kind, NearPile()); }

    void PointerEvent(Event kind, Point p) {
        switch (kind) {
            case kDrag:
                Drag();
                break;
            case kClick:
                Down(ButtonLeft, p);
                Up(ButtonLeft, p);
                break;
            case kDoubleClick:  // press, release, double-click, release
                Down(ButtonLeft, p);
                Up(ButtonLeft, p);
                Act("double-click", [&] { DblClick(g_); });
                Up(ButtonLeft, p);
                break;
            case kRightClick:
                Down(ButtonRight, p);
                Up(ButtonRight, p);
                break;
            case kMiddleClick:
                Down(ButtonMiddle, p);
                Up(ButtonMiddle, p);
                break;
            case kRightDuringDrag: {
                Down(ButtonLeft, p);
                const Point q = NearPile();
                Down(ButtonRight, q);
                MoveTo(ButtonLeft | ButtonRight, NearPile());
                Up(ButtonRight, q);
                Up(ButtonLeft, ReleasePoint());
                break;
            }
            default: {  // a lone move, release or double-click
                const int which = Uniform(0, 2);
                if (which == 0) MoveTo(Uniform(0, 7), p);
                if (which == 1) Up(ButtonLeft, p);
                if (which == 2) Act("lone double-click", [&] { DblClick(g_); });
                break;
            }
        }
    }

    // The debug win, with a few random pointer events reaching the program during the
    // celebration; the question after it is answered Yes by the fake toolkit.
    void DebugWin() {
        t_.tk.tickStep = kCelebrationClock;
        t_.tk.onProcessEvents = [this] {
            if (depth_ > 1) return;  // the Options handler lets events through as well
            PointerEvent(static_cast<Event>(Uniform(kDrag, kRightDuringDrag)));
        };
        Act("debug win", [&] { DebugWinGame(g_); });
        t_.tk.onProcessEvents = nullptr;
        t_.tk.tickStep = kFastClock;
    }

    void PlayOneEvent() {
        const auto kind = static_cast<Event>(weights_(rng_));
        switch (kind) {
            case kUndo:
                Act("undo", [&] { UndoLastMove(g_); });
                break;
            case kNewGame:
                Act("new game", [&] { NewGame(g_, 1); });
                break;
            case kUnshuffledGame:
                Act("unshuffled game", [&] { NoShuffleGameCommand(g_); });
                break;
            case kToggleDraw:
                Act("toggle draw",
                    [&] { g_.settings.DrawCount = g_.settings.DrawCount == 3 ? 1 : 3; });
                break;
            case kDebugWin:
                DebugWin();
                break;
            case kPlannedMove:
                PlannedMove();
                break;
            default:
                PointerEvent(kind);
                break;
        }
    }

    PlayTable& t_;
    Game& g_;
    std::mt19937 rng_;
    std::discrete_distribution<int> weights_{
        24,   // drag
        6,    // click
        12,   // double-click
        14,   // right click
        2,    // middle click
        3,    // right click during a drag
        8,    // undo
        0.3,  // new game
        0.3,  // unshuffled game
        3,    // toggle the draw rule
        5,    // stray event
        0.2,  // debug win
        40    // a legal move, planned from the board
    };
    static_assert(kEventKinds == 13, "one weight per kind of event");
    int depth_ = 0;
    long events_ = 0;
    bool ok_ = true;
};

TEST(RandomGamesTest, EveryCardStaysInOnePlaceAndThePilesKeepTheRules) {
    PlayTable table;
    table.tk.tickStep = kFastClock;
    RandomPlayer player(table, kSeed);
    for (int game = 0; game < kGames; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        if (!player.PlayGame()) break;
    }
}

}  // namespace
}  // namespace vesk::test
