#pragma once
// What happened on the board, kept for a screen reader: play notes each move, draw, turn-over,
// lift, put-back, undo, deal and win as it happens; the shell words the notes in the game's
// language (shell/board_view.h), and the window's accessibility takes them from there.
#include <cstddef>
#include <cstdint>

namespace vesk {

struct PlayGame;

enum class NewsKind : uint8_t {
    Moved,            // Count cards from pile From onto pile To, Card the lowest of them
    PutBack,          // held cards back on their pile From, unmoved
    Drew,             // Count cards from the stock, Card now the waste's top
    WasteTurnedOver,  // the waste back into the stock, which now holds Count cards
    CardTurnedOver,   // a column's face-down top card shown: Card
    Lifted,           // Count cards taken up by the keys from pile From, Card the lowest
    Undone,           // the last move taken back: Count cards from pile From back onto To
    NewDeal,
    Won,
};

struct BoardNews {
    NewsKind Kind = NewsKind::Moved;
    uint8_t Card = 0;  // deck index
    uint8_t From = 0;
    uint8_t To = 0;
    uint8_t Count = 0;
};

// Only this many notes wait to be read; older ones are dropped.
inline constexpr size_t MaxBoardNews = 8;

void TellNews(PlayGame& g, const BoardNews& news);

}  // namespace vesk
