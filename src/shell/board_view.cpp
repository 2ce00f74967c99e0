/*
 * Puts the board into words and rectangles. DescribeBoard walks the piles and gathers for each its
 * PileName, its PileRect and its VisibleCards, while TakeBoardNews turns the queued news into
 * sentences through NewsText. The wording comes from the patterns in g.shell.Text, completed by
 * Fill. BoardViewSignature hashes the state these texts rest on, so a caller can compare two
 * numbers instead of two descriptions. TakeBoardNews alone changes the game state: it empties the
 * news queue.
 */
#include "shell/board_view.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "model/piles.h"
#include "play/keyboard_play.h"
#include "play/play.h"
#include "render/board_painter.h"
#include "shell/shell_state.h"

namespace vesk {
namespace {

using Fills = std::initializer_list<std::pair<const char*, std::string>>;

// The pattern with each "{name}" it holds replaced by its text.
std::string Fill(const std::string& pattern, Fills fills) {
    std::string text = pattern;
    for (const auto& [name, value] : fills) {
        const std::string key = std::string("{") + name + "}";
        // The search goes on after the inserted text, so a value that holds its own key cannot
        // loop forever. A later fill does look inside the values put in before it.
        for (size_t at = text.find(key); at != std::string::npos;
             at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

std::string CountText(const Strings& s, int count) {
    if (count == 0) return s.EmptyPileText;
    if (count == 1) return s.OneCardText;
    return Fill(s.CardCountPattern, {{"n", std::to_string(count)}});
}

bool FaceUpInColumn(const ShellGame& g, uint8_t deckIndex) {
    return g.model.Deck[deckIndex].Face == FaceUp;
}

// The cards a player sees on a pile, as the board painter shows them.
std::vector<CardView> VisibleCards(const ShellGame& g, int pile) {
    const Strings& s = g.shell.Text;
    const Pile& p = g.model.Piles[pile];
    std::vector<CardView> cards;
    if (p.Count == 0) return cards;
    if (IsColumn(pile)) {
        for (int j = 1; j <= p.Count; ++j) {
            const uint8_t card = p.Cards[j];
            // A covered card shows only its top FanStep pixels, so the rectangles of a column meet
            // without overlapping; the last card has its full height.
            const int height = j < p.Count ? FanStep : CardHeight;
            cards.push_back({FaceUpInColumn(g, card) ? CardName(g, card) : s.FaceDownName,
                             {p.X, p.Y + FanStep * (j - 1), CardWidth, height}});
        }
    } else if (pile == StockPile) {
        cards.push_back({s.FaceDownName, {p.X, p.Y, CardWidth, CardHeight}});
    } else if (pile == WastePile && DrawsThree(g.model)) {
        const int topSlot = WasteTopSlot(g);
        for (int slot = 0; slot <= topSlot; ++slot) {
            const int width = slot < topSlot ? WasteFanStep : CardWidth;
            // The fan ends with the pile's top card: with 10 cards and topSlot 2, slots 0, 1 and 2
            // show Cards[8], Cards[9] and Cards[10].
            cards.push_back({CardName(g, p.Cards[p.Count - topSlot + slot]),
                             {p.X + WasteFanStep * slot, p.Y, width, CardHeight}});
        }
    } else {
        cards.push_back({CardName(g, p.Top()), {p.X, p.Y, CardWidth, CardHeight}});
    }
    return cards;
}

BoardRect PileRect(const ShellGame& g, int pile) {
    const Pile& p = g.model.Piles[pile];
    // An empty column keeps the height of a one-card stack, so its rectangle does not collapse.
    if (IsColumn(pile)) return {p.X, p.Y, CardWidth, StackHeight(std::max<int>(p.Count, 1))};
    if (pile == WastePile) {
        return {p.X, p.Y, CardWidth + WasteFanStep * std::max(0, WasteTopSlot(g)), CardHeight};
    }
    return {p.X, p.Y, CardWidth, CardHeight};
}

std::string NewsText(const ShellGame& g, const BoardNews& news) {
    const Strings& s = g.shell.Text;
    // Card 0 stands for no card here and leaves the name empty.
    const std::string card = news.Card != 0 ? CardName(g, news.Card) : std::string();
    const std::string n = std::to_string(news.Count);
    switch (news.Kind) {
        case NewsKind::Moved:
            // Cards a pile took back are put back, though the move counts.
            if (news.From == news.To) {
                return Fill(s.PutBackPattern, {{"card", card}, {"pile", PileTitle(g, news.To)}});
            }
            return Fill(news.Count > 1 ? s.MovedRunPattern : s.MovedPattern,
                        {{"n", n}, {"card", card}, {"pile", PileTitle(g, news.To)}});
        case NewsKind::PutBack:
            return Fill(s.PutBackPattern, {{"card", card}, {"pile", PileTitle(g, news.From)}});
        case NewsKind::Drew:
            return Fill(news.Count > 1 ? s.DrewSeveralPattern : s.DrewPattern,
                        {{"n", n}, {"card", card}});
        case NewsKind::WasteTurnedOver:
            // PileName, unlike PileTitle, includes the card count, as it stands when the text is
            // made and not when the waste was turned over.
            return Fill(s.WasteTurnedOverPattern, {{"pile", PileName(g, StockPile)}});
        case NewsKind::CardTurnedOver:
            return Fill(s.CardTurnedOverPattern, {{"card", card}});
        case NewsKind::Lifted:
            return Fill(news.Count > 1 ? s.LiftedRunPattern : s.LiftedPattern,
                        {{"n", n}, {"card", card}});
        case NewsKind::Undone:
            return Fill(s.UndonePattern, {{"card", card}, {"pile", PileTitle(g, news.To)}});
        case NewsKind::NewDeal:
            return s.NewDealText;
        case NewsKind::Won:
            return s.WonText;
    }
    return {};
}

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
// The hash steps are those of 64-bit FNV-1a, but each step takes in a whole value instead of one
// byte.
constexpr uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

uint64_t BoardViewSignature(const ShellGame& g) {
    uint64_t h = kFnvOffset;
    const auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= kFnvPrime;
    };
    for (int p = 1; p <= PileCount; ++p) {
        const Pile& pile = g.model.Piles[p];
        // The count goes in ahead of the cards, so the same run of cards split differently between
        // piles gives another sequence.
        mix(pile.Count);
        for (int j = 1; j <= pile.Count; ++j) {
            // Four times the index leaves the low two bits for the face: card 5 with face 1 gives
            // 21. Turning a card over thus changes the signature even when no card moves.
            mix(pile.Cards[j] * 4u + g.model.Deck[pile.Cards[j]].Face);
        }
    }
    mix(g.model.WasteTaken);
    mix(g.model.DrawCount);
    mix(g.play.Focus.Pile);
    mix(static_cast<uint64_t>(FocusedSlot(g)));
    // Only the queue's length and its newest entry count. Emptying the queue changes the signature
    // too, so one taken before TakeBoardNews does not match one taken after it.
    mix(g.play.News.size());
    if (!g.play.News.empty()) {
        const BoardNews& last = g.play.News.back();
        // Each field has its own bits as long as pile numbers stay below 256: card 5 from pile 2
        // to pile 9 adds 327680 + 512 + 9.
        mix(static_cast<uint64_t>(last.Kind) << 32 | last.Card << 16 | last.From << 8 | last.To);
    }
    // Another language changes the texts while the board stays the same.
    for (char c : g.settings.Language) mix(static_cast<unsigned char>(c));
    return h;
}

std::string CardName(const ShellGame& g, uint8_t deckIndex) {
    const Strings& s = g.shell.Text;
    const Card& card = g.model.Deck[deckIndex];
    // Ranks count from 1 and suits from 0. A card outside these ranges gets an empty name, and the
    // name tables are not read out of bounds.
    if (card.Rank < 1 || card.Rank > RankCount || card.Suit >= SuitCount) return {};
    return Fill(s.CardNamePattern,
                {{"rank", s.RankNames[card.Rank]}, {"suit", s.SuitNames[card.Suit]}});
}

std::string PileTitle(const ShellGame& g, int pile) {
    const Strings& s = g.shell.Text;
    if (IsColumn(pile)) return Fill(s.ColumnNamePattern, {{"n", std::to_string(pile)}});
    if (IsFoundation(pile)) return s.FoundationNames[pile - FirstFoundation];
    return pile == StockPile ? s.StockName : s.WasteName;
}

std::string PileName(const ShellGame& g, int pile) {
    const Strings& s = g.shell.Text;
    const Pile& p = g.model.Piles[pile];
    std::string name = PileTitle(g, pile) + ", " + CountText(s, p.Count);
    if (IsColumn(pile)) {
        int faceDown = 0;
        for (int j = 1; j <= p.Count; ++j) faceDown += FaceUpInColumn(g, p.Cards[j]) ? 0 : 1;
        if (faceDown > 0) {
            name += ", " + (faceDown == 1
                                ? "1 " + s.FaceDownName
                                : Fill(s.FaceDownCountPattern, {{"n", std::to_string(faceDown)}}));
        }
    } else if (pile != StockPile && p.Count > 0) {
        name += ", " + Fill(s.OnTopPattern, {{"card", CardName(g, p.Top())}});
    }
    return name;
}

BoardView DescribeBoard(const ShellGame& g) {
    BoardView view;
    view.Name = g.shell.Text.BoardName;
    std::vector<int> order(TopRowPiles.begin(), TopRowPiles.end());
    for (int c = FirstColumn; c <= LastColumn; ++c) order.push_back(c);
    for (int pile : order) {
        if (pile == g.play.Focus.Pile) {
            // FocusPile is a position in view.Piles, not a pile number; the size before the push
            // is the place this pile is about to get.
            view.FocusPile = static_cast<int>(view.Piles.size());
            // Slots count from 1 and the visible cards from 0, so slot 3 is card 2.
            if (IsColumn(pile)) view.FocusCard = FocusedSlot(g) - 1;
        }
        view.Piles.push_back({pile, PileName(g, pile), PileRect(g, pile), VisibleCards(g, pile)});
    }
    return view;
}

std::string TakeBoardNews(ShellGame& g) {
    std::string text;
    for (const BoardNews& news : g.play.News) {
        const std::string said = NewsText(g, news);
        if (said.empty()) continue;
        if (!text.empty()) text += ". ";
        text += said;
    }
    // Clearing the queue makes each piece of news be told once; those without a text are dropped
    // with the rest.
    g.play.News.clear();
    return text;
}

}  // namespace vesk
