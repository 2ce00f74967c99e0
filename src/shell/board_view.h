#pragma once
// The board as a screen reader reads it, in the game's language: the piles in reading order (the
// top row left to right, then the columns), each with its name and the cards a player sees on
// it, where the keyboard's focus is, and what happened on the board since it was last told. The
// window's accessibility (qt/board_accessible.h) shows these.
#include <cstdint>
#include <string>
#include <vector>

#include "render/shown_window.h"

namespace vesk {

struct ShellGame;

struct CardView {
    std::string Name;
    BoardRect Rect;  // its visible part
};

struct PileView {
    int Pile = 0;  // its number, 1..13
    std::string Name;
    BoardRect Rect;
    std::vector<CardView> Cards;  // the cards a player sees, bottom first
};

struct BoardView {
    std::string Name;
    std::vector<PileView> Piles;
    int FocusPile = 0;   // index into Piles
    int FocusCard = -1;  // index into that pile's Cards; -1 when the focus is on the pile itself
};

BoardView DescribeBoard(const ShellGame& g);
// A number that changes whenever what DescribeBoard gives, or the news, may have changed: the
// piles and their cards' faces, the fan, the focus, the last news and the language.
uint64_t BoardViewSignature(const ShellGame& g);

// "Seven of Hearts": the rank and suit of a card, by deck index.
std::string CardName(const ShellGame& g, uint8_t deckIndex);
// "Column 3", "Foundation of Clubs".
std::string PileTitle(const ShellGame& g, int pile);
// The title with what a player sees of the pile: "Stock, 24 cards", "Foundation of Clubs, empty",
// "Waste, 5 cards, Nine of Clubs on top", "Column 3, 5 cards, 2 face down".
std::string PileName(const ShellGame& g, int pile);
// What happened on the board since the last call, oldest first, one sentence for each, joined by
// ". "; empty when nothing did. What is told is forgotten.
std::string TakeBoardNews(ShellGame& g);

}  // namespace vesk
