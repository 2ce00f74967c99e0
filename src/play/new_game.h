#pragma once
// Starting a game: the deal with its end of any gesture and animation, the shuffle from the clock,
// the clock and the first repaint; and the menu commands that start one.
#include <cstdint>

namespace vesk {

struct Game;

// Deals the deck into the piles and ends any running animation.
void DealCards(Game& g);
// Starts a game: shuffles first when shuffle is 1, forgets the undoable move, deals, restarts the
// clock and the timer and repaints the board.
void NewGame(Game& g, uint8_t shuffle);
// Menu commands: File > New Game (asks first) and Debug > No Shuffle Game.
void NewGameCommand(Game& g);
void NoShuffleGameCommand(Game& g);

}  // namespace vesk
