#pragma once
// Random play through the game's public event handlers on the fake toolkit: pointer gestures
// aimed at the piles, legal moves found on the board, keys, menu commands (also in the middle of
// gestures and from inside the event passes of loops and modal boxes), paints and clock ticks.
// After every event the piles and the hand are checked. Shared by the random-games test (a
// short run) and the soak (a long one). Free of GoogleTest.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dialogs/layout_dialog.h"
#include "model/rules.h"
#include "play/new_game.h"
#include "render/board_painter.h"
#include "shell/device_scale.h"
#include "shell/game_clock.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "shell/paint.h"
#include "shell/picture_loading.h"
#include "shell/sound_files.h"
#include "shell/strings.h"
#include "support/key_player.h"
#include "support/pile_invariants.h"
#include "support/play_fixture.h"

namespace vesk::test {

class RandomPlayer;

// One kind of event. A new command of the game is one more row of kRandomEvents.
struct EventKind {
    const char* Name;
    double Weight;
    void (*Run)(RandomPlayer&);
    bool Interrupts;  // may also fire in the middle of a gesture
};

class RandomPlayer {
  public:
    // Each clock read passes this much: glides take no real time, and a celebration lets
    // events in a few times before its 30 s are over.
    static constexpr uint32_t kClockStep = 100;
    // How deep event passes may nest (an Options click inside a celebration inside a drop ...).
    static constexpr int kMaxNesting = 3;
    static constexpr size_t kTrailLength = 40;
    static constexpr int kSoundFiles = 4;

    explicit RandomPlayer(uint32_t seed);
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // Plays until at least `events` handler calls have run in all; false at the first broken
    // invariant (see Failure and Trail).
    bool Play(long events);

    uint32_t Seed() const { return seed_; }
    long Events() const { return events_; }
    const std::string& Failure() const { return failure_; }
    // The last events, oldest first, one a line; nested events are indented.
    std::string Trail() const {
        std::string text;
        for (const std::string& line : trail_) text += line + "\n";
        return text;
    }

    // ---- Building blocks of the event table ----
    PlayTable& T() { return *table_; }
    Game& G() { return table_->g; }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    bool Free(int buttons) const { return (held_ & buttons) == 0; }

    struct Point {
        float x, y;
    };

    // Runs one handler call, then checks the game.
    template <typename F>
    void Act(const std::string& what, F&& handler) {
        if (!ok_) return;
        ++events_;
        Record(what);
        ++depth_;
        handler();
        --depth_;
        Check(what);
    }

    void Down(int button, Point p) {
        held_ |= button;
        Act(Describe("press", button, p), [&] { MouseDown(G(), button, p.x, p.y); });
    }
    void Up(int button, Point p) {
        held_ &= static_cast<uint8_t>(~button);
        Act(Describe("release", button, p), [&] { MouseUp(G(), button, p.x, p.y); });
    }
    void MoveTo(Point p) { MoveWith(held_, p); }
    void MoveWith(int buttons, Point p) {
        Act(Describe("move", buttons, p), [&] { MouseMove(G(), buttons, p.x, p.y); });
    }
    void DoubleClickEvent() {
        Act("double-click", [&] { DblClick(G()); });
    }
    void Key(int code) {
        Act("key " + std::to_string(code), [&] { KeyDown(G(), code); });
    }
    void Menu(const std::string& name, int index = -1) {
        const std::string what = index < 0 ? name : name + "[" + std::to_string(index) + "]";
        Act("menu " + what, [&] { MenuClick(G(), name, index); });
    }
    // A menu command whose question gets this answer.
    void MenuAnswered(const std::string& name, MsgResult answer) {
        T().tk.answers.push_front(answer);
        Menu(name);
    }

    // Options > Layout.., some styles tried, then OK.
    void LayoutOk() {
        T().tk.onLayoutDialog = [this](LayoutDialog& d) {
            for (int tries = Uniform(0, 3); tries > 0; --tries) {
                const LayoutList list = static_cast<LayoutList>(Uniform(0, 2));
                const int items = static_cast<int>(d.List(list).Items.size());
                LayoutListClick(d, list, Uniform(-1, items - 1));
            }
            LayoutOkClick(d);
        };
        Menu(mnuOptionsLayout);
        T().tk.onLayoutDialog = nullptr;
    }

    // A point on or near a pile, or anywhere on the board.
    Point NearPile() {
        const int pick = Uniform(0, 99);
        int x = 0, y = 0;
        if (pick < 55) {
            const Pile& p = T().pile(Uniform(FirstColumn, LastColumn));
            const int top = FanStep * std::max(0, p.Count - 1);
            x = p.X + Uniform(-3, CardWidth + 2);
            y = Chance(0.6) ? p.Y + top + Uniform(0, CardHeight)
                            : p.Y + Uniform(-5, top + CardHeight + 16);
        } else if (pick < 67) {
            const Pile& p = T().pile(Uniform(FirstFoundation, LastFoundation));
            x = p.X + Uniform(-3, CardWidth + 2);
            y = p.Y + Uniform(-3, CardHeight + 2);
        } else if (pick < 77) {
            const Pile& p = T().pile(StockPile);
            x = p.X + Uniform(-2, CardWidth + 2);
            y = p.Y + Uniform(-2, CardHeight + 2);
        } else if (pick < 93) {
            const Pile& p = T().pile(WastePile);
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
        const PlayState& play = G().play;
        if (play.DragCount == 0 || Chance(0.15)) return NearPile();
        int cornerX = 0, cornerY = 0;
        if (Chance(0.7)) {
            const Pile& p = T().pile(Uniform(FirstColumn, LastColumn));
            cornerX = p.X + Uniform(-40, 40);
            cornerY = p.Y + FanStep * p.Count + Uniform(-30, 30);
        } else {
            const Pile& p = T().pile(Uniform(FirstFoundation, LastFoundation));
            cornerX = p.X + Uniform(-40, 40);
            cornerY = p.Y + Uniform(-60, 60);
        }
        return {float(cornerX + play.GrabDX) + Jitter(), float(cornerY + play.GrabDY) + Jitter()};
    }

    // Left press, a few moves with perhaps a command in between, release.
    void Drag() {
        if (!Free(ButtonLeft)) return;
        Down(ButtonLeft, NearPile());
        for (int i = Uniform(0, 2); i > 0; --i) MoveTo(NearPile());
        if (Chance(0.2)) Interrupt();
        const Point to = ReleasePoint();
        MoveTo(to);
        Up(ButtonLeft, to);
    }

    void Click(int button, Point p) {
        if (!Free(button)) return;
        Down(button, p);
        Up(button, p);
    }

    // Press, release, double-click, release: the second press arrives only as the double-click.
    void DoubleClick(Point p) {
        if (!Free(ButtonLeft)) return;
        Down(ButtonLeft, p);
        Up(ButtonLeft, p);
        held_ |= ButtonLeft;
        DoubleClickEvent();
        Up(ButtonLeft, p);
    }

    // A right press and release in the middle of a left drag.
    void RightDuringDrag() {
        if (!Free(ButtonLeft | ButtonRight)) return;
        Down(ButtonLeft, NearPile());
        const Point q = NearPile();
        Down(ButtonRight, q);
        MoveTo(NearPile());
        Up(ButtonRight, q);
        Up(ButtonLeft, ReleasePoint());
    }

    // Events no gesture explains: a move with any buttons, a release of a button that is up,
    // a double-click out of nowhere.
    void Stray() {
        switch (Uniform(0, 2)) {
            case 0:
                MoveWith(Uniform(0, 7), NearPile());
                break;
            case 1: {
                const int button = std::array{ButtonLeft, ButtonRight, ButtonMiddle}[Uniform(0, 2)];
                const Point p = NearPile();
                if (Free(button)) {
                    Act(Describe("lone release", button, p),
                        [&] { MouseUp(G(), button, p.x, p.y); });
                }
                break;
            }
            default:
                DoubleClickEvent();
                break;
        }
    }

    // Plays a move the rules allow, found by looking at the board, through the same pointer
    // events a player would use: a drag, a double-click or right click to the foundation, or a
    // press that turns a face-down top card. Random events alone rarely get a game far.
    void PlannedMove() {
        if (!Free(ButtonLeft | ButtonRight)) return;
        struct Option {
            Point from;
            int target;  // 0: just press (turn over, or draw)
        };
        std::vector<Option> options;
        for (int c = FirstColumn; c <= LastColumn; ++c) {
            const Pile& p = T().pile(c);
            for (int j = 1; j <= p.Count; ++j) {
                const Card& card = G().model.Deck[p.Cards[j]];
                if (card.Face != FaceUp) {
                    if (j == p.Count) options.push_back({OnColumnCard(p, j), 0});
                    continue;
                }
                for (int target : TargetsFor(card, c, j == p.Count)) {
                    options.push_back({OnColumnCard(p, j), target});
                }
            }
        }
        const Pile& waste = T().pile(WastePile);
        if (waste.Count > 0) {
            const Point onTop = {
                float(waste.X + WasteFanStep * WasteTopSlot(G()) + Uniform(0, CardWidth - 1)),
                float(waste.Y + Uniform(0, CardHeight))};
            for (int target : TargetsFor(G().model.Deck[waste.Top()], WastePile, true)) {
                options.push_back({onTop, target});
            }
        }
        if (options.empty() || Chance(0.1)) {
            const Pile& stock = T().pile(StockPile);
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
                Click(ButtonRight, o.from);
            } else {
                DoubleClick(o.from);
            }
            return;
        }
        Down(ButtonLeft, o.from);
        const Pile& to = T().pile(o.target);
        const int cornerY = IsColumn(o.target) ? to.Y + FanStep * to.Count : to.Y;
        const Point release = {float(to.X + Uniform(-10, 10) + G().play.GrabDX),
                               float(cornerY + Uniform(-10, 10) + G().play.GrabDY)};
        MoveTo(release);
        Up(ButtonLeft, release);
    }

    // P, a few events while paused, P again.
    void Pause() {
        Key(KeyP);
        for (int i = Uniform(0, 3); i > 0; --i) RunRandom(false);
        if (G().shell.Paused) Key(KeyP);
    }

    void ArrowKey() {
        static constexpr int kArrows[] = {KeyArrowLeft, KeyArrowRight, KeyArrowUp, KeyArrowDown};
        Key(kArrows[Uniform(0, 3)]);
    }

    // A move the rules allow, made with the keys alone: the focus walked to the card, Return,
    // perhaps a command or key while the keys hold the cards, the focus walked to the target and
    // Return; or Home for a card going up. Now and then a target that refuses the cards.
    void PlannedKeyMove() {
        const Game& g = G();
        std::vector<KeyMove> options;
        for (int c = FirstColumn; c <= LastColumn; ++c) {
            const Pile& p = T().pile(c);
            for (int j = 1; j <= p.Count; ++j) {
                const Card& card = g.model.Deck[p.Cards[j]];
                if (card.Face != FaceUp) {
                    if (j == p.Count) options.push_back({c, 0, 0});
                    continue;
                }
                for (int target : TargetsFor(card, c, j == p.Count)) {
                    options.push_back({c, j == p.Count ? 0 : j, target});
                }
            }
        }
        const Pile& waste = T().pile(WastePile);
        if (waste.Count > 0) {
            for (int target : TargetsFor(g.model.Deck[waste.Top()], WastePile, true)) {
                options.push_back({WastePile, 0, target});
            }
        }
        if (options.empty() || Chance(0.1)) options.push_back({StockPile, 0, 0});
        KeyMove move = options[Uniform(0, int(options.size()) - 1)];
        if (move.To != 0 && Chance(0.1)) move.To = Uniform(FirstColumn, WastePile);
        auto press = [this](int code) { Key(code); };
        if (!WalkFocusTo(g, move.From, move.Slot, press)) return;
        if (move.To == 0 || (IsFoundation(move.To) && Chance(0.3))) {
            Key(move.To == 0 ? KeyReturn : KeyHome);
            return;
        }
        Key(KeyReturn);
        if (Chance(0.2)) Interrupt();
        if (WalkFocusTo(g, move.To, 0, press)) Key(KeyReturn);
    }

    void TypePhrase() {
        const char* phrase = Chance(0.5) ? "REVEAL THE TOOLS" : "CLOSE THE TOOLS";
        for (const char* c = phrase; *c; ++c) Key(*c);
    }

    // Any key but the ones with rows of their own: letters, digits, space, Backspace, F1, Shift,
    // and a key with no virtual-key code.
    void RandomKey() {
        static constexpr int kKeys[] = {'A', 'Q', 'Z', '0', '7', ' ', 8, 0x70, KeyShift, KeyNone};
        Key(kKeys[Uniform(0, int(std::size(kKeys)) - 1)]);
    }

    // The debug win: its foundations claim 13 cards over whatever their lists hold until the
    // next deal, so the piles are checked again only after that. Now and then its question is
    // answered No, which ends the program.
    void DebugWin() {
        if (!claimsUntilDeal_) claimTick_ = G().model.GameStartTick;
        claimsUntilDeal_ = true;
        if (Chance(0.1)) T().tk.answers.push_back(MsgResult::No);
        Menu(mnuDebugWin);
        T().tk.answers.clear();
    }

    void Paint() {
        Act("paint", [&] { vesk::Paint(G()); });
    }
    // The window moved to a screen of another ratio; the game follows unless it must wait. At
    // 1.25 the board is painted at scale 2 and the window resamples it. Scale 3 is left to the
    // raster tests: a board of nine times the pixels would slow the soak down and add no other
    // path.
    void ScreenChange() {
        static constexpr double kRatios[] = {1.0, 1.0, 1.25, 2.0};
        T().tk.devicePixelRatio = kRatios[Uniform(0, std::size(kRatios) - 1)];
        Act("screen change", [&] { ApplyWindowScale(G()); });
    }
    void Tick() {
        Act("clock tick", [&] { TimerTick(G()); });
    }

    // A command, key, paint or tick in the middle of a gesture.
    void Interrupt() { RunRandom(true); }

  private:
    float Jitter() {
        static constexpr float kFractions[] = {0.f, 0.f, 0.4f, -0.4f, 0.5f};
        return kFractions[Uniform(0, 4)];
    }

    // A point on card `slot` of a column, on its visible strip.
    Point OnColumnCard(const Pile& p, int slot) {
        const int strip = slot == p.Count ? CardHeight : FanStep;
        return {float(p.X + Uniform(0, CardWidth - 1)),
                float(p.Y + FanStep * (slot - 1) + Uniform(0, strip - 1))};
    }

    // Where the bottom card `a` may go: the columns and the foundation whose rules take it.
    std::vector<int> TargetsFor(const Card& a, int source, bool single) {
        std::vector<int> targets;
        const Game& g = G();
        for (int c = FirstColumn; c <= LastColumn; ++c) {
            if (c != source && PileTakes(g.model.Piles, c, g.model, a)) targets.push_back(c);
        }
        const int f = FoundationFor(a);
        if (single && PileTakes(g.model.Piles, f, g.model, a)) targets.push_back(f);
        return targets;
    }

    static std::string Describe(const char* what, int buttons, Point p) {
        char text[96];
        std::snprintf(text, sizeof text, "%s %d at %.1f,%.1f", what, buttons, p.x, p.y);
        return text;
    }

    void Record(const std::string& what) {
        if (trail_.size() == kTrailLength) trail_.pop_front();
        trail_.push_back("#" + std::to_string(events_) + std::string(2 * depth_ + 1, ' ') + what);
    }

    void Check(const std::string& what) {
        if (!ok_) return;
        Game& g = G();
        if (claimsUntilDeal_ && g.model.GameStartTick != claimTick_) claimsUntilDeal_ = false;
        std::string why = claimsUntilDeal_ ? std::string() : BrokenPileInvariant(g);
        if (why.empty() && held_ == 0) why = BrokenIdleInvariant(g);
        if (why.empty() && depth_ == 0) why = BrokenFocusInvariant(g);
        if (why.empty()) why = BrokenScaleInvariant(g);
        if (why.empty()) return;
        ok_ = false;
        failure_ = "after event #" + std::to_string(events_) + " (" + what + "): " + why;
    }

    // A fresh game on a fresh table, as after a start of the program.
    void NewTable();
    // One event of the table, chosen by weight; only the interrupting kinds if asked.
    void RunRandom(bool interruptsOnly);

    uint32_t seed_;
    std::mt19937 rng_;
    std::discrete_distribution<int> anyEvent_, interruptingEvent_;
    std::unique_ptr<PlayTable> table_;
    std::deque<std::string> trail_;
    uint8_t held_ = 0;  // mouse buttons down, as bits
    int depth_ = 0;
    long events_ = 0;
    long rows_ = 0;
    bool ok_ = true;
    std::string failure_;
    bool claimsUntilDeal_ = false;
    uint32_t claimTick_ = 0;
};

// Every kind of event, with its weight. Commands that open a dialog are answered by the fake.
inline const EventKind kRandomEvents[] = {
    {"drag", 24, [](RandomPlayer& p) { p.Drag(); }, false},
    {"click", 6, [](RandomPlayer& p) { p.Click(ButtonLeft, p.NearPile()); }, false},
    {"double-click", 12, [](RandomPlayer& p) { p.DoubleClick(p.NearPile()); }, false},
    {"right click", 14, [](RandomPlayer& p) { p.Click(ButtonRight, p.NearPile()); }, false},
    {"middle click", 2, [](RandomPlayer& p) { p.Click(ButtonMiddle, p.NearPile()); }, false},
    {"right click during a drag", 3, [](RandomPlayer& p) { p.RightDuringDrag(); }, false},
    {"stray pointer event", 4, [](RandomPlayer& p) { p.Stray(); }, false},
    {"planned move", 40, [](RandomPlayer& p) { p.PlannedMove(); }, false},
    {"key", 2, [](RandomPlayer& p) { p.RandomKey(); }, true},
    {"arrow key", 3, [](RandomPlayer& p) { p.ArrowKey(); }, true},
    {"Return", 1.5, [](RandomPlayer& p) { p.Key(KeyReturn); }, true},
    {"Home", 1, [](RandomPlayer& p) { p.Key(KeyHome); }, true},
    {"planned key move", 15, [](RandomPlayer& p) { p.PlannedKeyMove(); }, false},
    {"Escape", 0.3, [](RandomPlayer& p) { p.Key(KeyEscape); }, true},
    {"pause", 0.8, [](RandomPlayer& p) { p.Pause(); }, true},
    {"typed phrase", 0.1, [](RandomPlayer& p) { p.TypePhrase(); }, false},
    {"paint", 2, [](RandomPlayer& p) { p.Paint(); }, true},
    {"clock tick", 2, [](RandomPlayer& p) { p.Tick(); }, true},
    {"screen change", 0.5, [](RandomPlayer& p) { p.ScreenChange(); }, true},
    {"New Game, Yes", 0.3, [](RandomPlayer& p) { p.MenuAnswered(mnuFileNewgame, MsgResult::Yes); },
     true},
    {"New Game, No", 0.5, [](RandomPlayer& p) { p.MenuAnswered(mnuFileNewgame, MsgResult::No); },
     true},
    {"Undo", 8, [](RandomPlayer& p) { p.Menu(mnuFileUndo); }, true},
    {"File menu opens", 1, [](RandomPlayer& p) { p.Menu(mnuTopFile); }, true},
    {"Options menu opens", 1, [](RandomPlayer& p) { p.Menu(mnuTopOptions); }, true},
    {"Help menu opens", 0.5, [](RandomPlayer& p) { p.Menu(mnuTopHelp); }, true},
    {"draw one", 1.5, [](RandomPlayer& p) { p.Menu(mnuOptionsRulesDrawOne); }, true},
    {"draw three", 1.5, [](RandomPlayer& p) { p.Menu(mnuOptionsRulesDrawThree); }, true},
    {"language", 0.3,
     [](RandomPlayer& p) {
         static const char* kLanguages[] = {mnuOptionsLanguageEnglish, mnuOptionsLanguageGerman,
                                            mnuOptionsLanguageNorwegian};
         p.Menu(kLanguages[p.Uniform(0, 2)]);
     },
     true},
    {"move sound", 0.3,
     [](RandomPlayer& p) {
         p.Menu(mnuOptionsSoundsDefsndSnd, p.Uniform(0, RandomPlayer::kSoundFiles - 1));
     },
     true},
    {"goal sound", 0.3,
     [](RandomPlayer& p) {
         p.Menu(mnuOptionsSoundsGoalsndSnd, p.Uniform(0, RandomPlayer::kSoundFiles - 1));
     },
     true},
    {"Play Sounds", 0.3, [](RandomPlayer& p) { p.Menu(mnuOptionsSoundsPlaysounds); }, true},
    {"Layout, Cancel", 0.2, [](RandomPlayer& p) { p.Menu(mnuOptionsLayout); }, true},
    {"Layout, OK", 0.2, [](RandomPlayer& p) { p.LayoutOk(); }, true},
    {"About", 0.2, [](RandomPlayer& p) { p.Menu(mnuHelpAbout); }, true},
    {"Help", 0.1, [](RandomPlayer& p) { p.Menu(mnuHelpHelp); }, true},
    {"Win Game", 0.2, [](RandomPlayer& p) { p.DebugWin(); }, true},
    {"No Shuffle Game", 0.3, [](RandomPlayer& p) { p.Menu(mnuDebugNoshuffle); }, true},
    {"Reset Settings", 0.2, [](RandomPlayer& p) { p.Menu(mnuDebugResetsettings); }, true},
    {"Disable Debugging", 0.1, [](RandomPlayer& p) { p.Menu(mnuDebugDisabledebug); }, true},
    {"Exit", 0.02, [](RandomPlayer& p) { p.Menu(mnuFileExit); }, true},
};

inline RandomPlayer::RandomPlayer(uint32_t seed) : seed_(seed), rng_(seed) {
    std::vector<double> any, interrupting;
    for (const EventKind& e : kRandomEvents) {
        any.push_back(e.Weight);
        interrupting.push_back(e.Interrupts ? e.Weight : 0);
    }
    anyEvent_ = std::discrete_distribution<int>(any.begin(), any.end());
    interruptingEvent_ = std::discrete_distribution<int>(interrupting.begin(), interrupting.end());
    NewTable();
}

inline void RandomPlayer::RunRandom(bool interruptsOnly) {
    const int kind = interruptsOnly ? interruptingEvent_(rng_) : anyEvent_(rng_);
    kRandomEvents[kind].Run(*this);
}

inline void RandomPlayer::NewTable() {
    table_ = std::make_unique<PlayTable>();
    held_ = 0;
    depth_ = 0;
    claimsUntilDeal_ = false;
    FakeToolkit& tk = table_->tk;
    Game& g = table_->g;
    tk.tickStep = kClockStep;
    for (int n = 1; n <= kSoundFiles; ++n) tk.files[SoundFileName(g, n)] = {'R', 'I', 'F', 'F'};
    tk.pictures[BackgroundFileName(g, 1)] = FakeToolkit::SolidPicture(40, 30, 0x305030);
    LoadLanguageStrings(g);
    CountSoundFiles(g);
    g.sound.WinSound = {'w', 'i', 'n'};
    g.sound.WinLoopSound = {'l', 'o', 'o', 'p'};
    // A loop or a modal box lets events in: inside an event pass anything may happen; while a
    // box is up only paints and clock ticks reach the window.
    tk.onProcessEvents = [this] {
        if (depth_ > kMaxNesting) return;
        for (int i = Uniform(0, 2); i > 0; --i) RunRandom(false);
    };
    tk.onMessageBox = [this] {
        if (Chance(0.3)) Paint();
        if (Chance(0.3)) Tick();
    };
    if (Chance(0.5)) {
        Act("new game", [&] { NewGame(G(), DeckOrder::Shuffled); });
    } else {
        Menu(mnuDebugNoshuffle);
    }
}

inline bool RandomPlayer::Play(long events) {
    constexpr long kHousekeepingEvery = 64;
    while (ok_ && events_ < events) {
        try {
            RunRandom(false);
        } catch (const ProgramEnded&) {
            // Exit, or No after a win: the program cleaned up and ended. Start it again.
            if (T().tk.settingsWrites < 9) {
                ok_ = false;
                failure_ = "the program ended without saving the settings";
                break;
            }
            Record("-- the program ended; started again");
            NewTable();
        }
        if (++rows_ % kHousekeepingEvery == 0) {
            T().tk.markedRects.clear();
            T().tk.sounds.clear();
            T().tk.messageBoxes.clear();
        }
    }
    return ok_;
}

}  // namespace vesk::test
