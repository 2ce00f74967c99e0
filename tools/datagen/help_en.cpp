/*
 * Supplies the English help page as a fixed title and a fixed HTML body, built without input or
 * shared state. The body explains the table and the rules first, because the mouse and key
 * sections use their terms (stock, waste, foundation, run) without defining them again. It
 * consists of headings, paragraphs, lists and tables, with no links, images or scripts, so it
 * refers to no other file.
 */
#include "help_text.h"

namespace datagen {

// The text states the game's behaviour as fact, and nothing here checks it against the game: one
// undoable move, draws of one or three cards, three languages. A change to one of these has to be
// carried over by hand. The deal it describes adds up: columns of 1 to 7 cards take 1+2+3+4+5+6+7
// = 28 of the 52, which leaves 24 for the stock, or eight draws of three. Four foundations of 13
// cards, Ace to King, hold 4 x 13 = 52, which is the win it names.
HelpText helpEnglish() {
    // In the body, a less-than sign or an ampersand meant as text has to be written as an entity,
    // as the menu paths and arrow keys do for their symbols. The body begins at its h1 heading and
    // has no html, head or body element, so the title travels beside it as a separate string. Line
    // breaks in the literal become part of the page source, but HTML shows them as spaces within a
    // paragraph, so the lines may be rewrapped between words.
    return {"Talvira Solitaire – Help", R"(<h1>Talvira Solitaire</h1>
<p>Talvira Solitaire is the classic patience game for one player, also known as
Klondike. Your aim is to move all 52 cards onto the four foundations, each suit
in order from Ace to King.</p>

<h2>The table</h2>
<ul>
<li><b>Tableau:</b> seven columns. The first column holds one card, the second
two, and so on up to seven. Only the top card of each column is dealt face up.</li>
<li><b>Stock:</b> the remaining cards, face down, in the top left corner.</li>
<li><b>Waste:</b> the cards you turn up from the stock, next to it. Its top
card can be played.</li>
<li><b>Foundations</b> (the goal): the four places at the top right, one for
each suit.</li>
</ul>

<h2>Rules</h2>
<ul>
<li>In the tableau you build <b>down in alternating colours</b>: a red card goes
on a black card one rank higher, a black card on a red one. For example, a red
six may go on a black seven.</li>
<li>A run of face-up cards that is already in sequence can be moved as one unit:
grab its highest card, and the cards lying on it come along.</li>
<li>An empty column can only be filled by a King, or by a run that starts with
a King.</li>
<li>When a face-down card lies on top of a column, click it to turn it over.</li>
<li>Each foundation starts with an Ace and is built <b>up in the same suit</b>:
Ace, 2, 3 … up to King.</li>
<li>You win when all cards are on the foundations.</li>
</ul>

<h2>Using the mouse</h2>
<ul>
<li><b>Drag and drop</b> a card, or a run of cards, with the left mouse button
to move it. If the move is not allowed, the cards return to where they were.</li>
<li><b>Double-click</b> a card, or <b>right-click</b> it, to send it straight to
its foundation when it fits there.</li>
<li><b>Click the stock</b> to turn cards onto the waste. Depending on the rules
you have chosen, the stock draws <b>one</b> card or <b>three</b> cards at a time.</li>
<li>When the stock is empty, click its place (the circular arrow) to turn the
waste over and use it as the stock again.</li>
</ul>

<h2>Keyboard</h2>
<table>
<tr><td><kbd>Ctrl</kbd>+<kbd>N</kbd></td><td>Start a new game (<b>File</b> &gt; <b>New Game</b>).</td></tr>
<tr><td><kbd>Ctrl</kbd>+<kbd>Z</kbd></td><td>Take back your last move (<b>File</b> &gt; <b>Undo</b>). Only
one move can be undone, and turning a card over cannot be undone.</td></tr>
<tr><td><kbd>P</kbd></td><td>Pause the game; press again to carry on.</td></tr>
<tr><td><kbd>Esc</kbd></td><td>Minimize the window at once.</td></tr>
</table>

<h2>Playing without a mouse</h2>
<p>The whole game can be played with the keys alone. A yellow frame, the focus, shows
where the keys act: it appears with the first of the keys below and goes away when you
next use the mouse.</p>
<table>
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd></td><td>Move the focus along a row: the stock,
the waste and the four foundations at the top; the seven columns below them.</td></tr>
<tr><td><kbd>&uarr;</kbd> <kbd>&darr;</kbd></td><td>Move between the top row and the columns,
and within a column between its face-up cards.</td></tr>
<tr><td><kbd>Enter</kbd></td><td>Does what a click there would do: on the stock it turns up
cards, or turns the waste over; on a face-down card it turns the card over; on a card it
picks up that card and the cards lying on it. The picked-up cards are shown raised over
their pile. Move the focus to another pile and press <kbd>Enter</kbd> again to put them
there; if the move is not allowed, they return. <kbd>Enter</kbd> on the pile they came
from puts them back.</td></tr>
<tr><td><kbd>Home</kbd></td><td>Sends the card in focus straight to its foundation, as a
right-click does; picked-up cards go to their foundation if they fit.</td></tr>
</table>
<p>For screen readers such as Orca, the table, each pile and each card you can see have
names, the focus is the screen reader's focus, and every move, draw, turn-over and win is
announced.</p>

<h2>The Options menu</h2>
<ul>
<li><b>Layout..</b> lets you choose the card front, the card back and the
background of the table.</li>
<li><b>Language</b> switches between English, German and Norwegian.</li>
<li><b>Sounds</b>: pick the sound for an ordinary move and the one for a move to
a foundation, or turn sound on and off with <b>Play Sounds</b>.</li>
<li><b>Rules</b> &gt; <b>Deal..</b>: draw one card or three cards at a time from
the stock.</li>
</ul>
<p>This page is <b>Help</b> &gt; <b>Index</b>.</p>

<h2>Tips</h2>
<ul>
<li>Turning up the face-down cards in the tableau is usually worth more than
playing from the waste.</li>
<li>Do not hurry to empty a column unless you have a King ready to go there.</li>
<li>Keep low cards of both colours in the tableau a little longer: you may need
them to move other cards.</li>
</ul>
)"};
}

}  // namespace datagen
