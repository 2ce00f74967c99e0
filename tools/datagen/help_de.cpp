/*
 * Supplies the German help page as constant text: a plain title and an HTML body. Nothing is read,
 * computed or kept between calls, so the wording changes by editing the literal and rebuilding.
 * The body runs through seven sections, from the table and the rules through mouse and keyboard
 * play to the Options menu and tips. helpEnglish has the same sections and table rows in the same
 * order, so a changed rule, key or menu needs the matching edit in both texts.
 */
#include "help_text.h"

namespace datagen {

// Words the player meets elsewhere are given in German form: Strg, Eingabe and Pos1 for Ctrl,
// Enter and Home, and the captions Graphik.. and Ziehen.. where the English has Layout.. and
// Deal.. instead. The bold menu paths are plain text with no tie to the menu itself, so a renamed
// caption still compiles but leaves the page pointing to an item the player can't find. The game's
// name differs from the English one too, and stands in the title, the heading and the first
// paragraph, so renaming it takes three edits.
HelpText helpGerman() {
    // The braces fill HelpText in order, title first and body second. The body is a raw string, so
    // a backslash or a quote stands for itself, and the literal ends at the first closing
    // parenthesis directly followed by a double quote. The parentheses in use pass, as in (den
    // runden Pfeil), where a comma follows; an attribute such as style="color: rgb(0,0,0)" would
    // end the literal there. Umlauts, the dash and the ellipsis are typed as themselves, so the
    // file must be saved in the encoding the compiler expects, or they come out garbled.
    return {"Talvira Patience – Hilfe", R"(<h1>Talvira Patience</h1>
<p>Talvira Patience ist die klassische Patience für eine Person, auch bekannt
als Klondike. Ziel ist es, alle 52 Karten auf die vier Zielstapel zu legen,
jede Farbe der Reihe nach vom Ass bis zum König.</p>

<h2>Der Spieltisch</h2>
<ul>
<li><b>Spielfeld:</b> sieben Reihen. Die erste Reihe hat eine Karte, die zweite
zwei und so weiter bis sieben. Nur die oberste Karte jeder Reihe liegt offen.</li>
<li><b>Talon:</b> die übrigen Karten, verdeckt, oben links.</li>
<li><b>Abwurf:</b> die Karten, die Sie vom Talon aufdecken, direkt daneben. Die
oberste Karte darf gespielt werden.</li>
<li><b>Zielstapel:</b> die vier Plätze oben rechts, einer für jede Farbe.</li>
</ul>

<h2>Regeln</h2>
<ul>
<li>Im Spielfeld wird <b>absteigend und abwechselnd rot und schwarz</b> angelegt:
eine rote Karte kommt auf eine schwarze Karte mit dem nächsthöheren Wert und
umgekehrt. Zum Beispiel darf eine rote Sechs auf eine schwarze Sieben.</li>
<li>Eine Folge offener Karten, die bereits richtig liegt, lässt sich als Ganzes
verschieben: Fassen Sie ihre höchste Karte an, die darauf liegenden Karten
wandern mit.</li>
<li>Eine leere Reihe darf nur mit einem König belegt werden oder mit einer
Folge, die mit einem König beginnt.</li>
<li>Liegt eine verdeckte Karte oben auf einer Reihe, klicken Sie sie an, um sie
umzudrehen.</li>
<li>Jeder Zielstapel beginnt mit einem Ass und wird <b>aufsteigend in derselben
Farbe</b> gebaut: Ass, 2, 3 … bis zum König.</li>
<li>Sie haben gewonnen, wenn alle Karten auf den Zielstapeln liegen.</li>
</ul>

<h2>Mit der Maus</h2>
<ul>
<li><b>Ziehen und Ablegen:</b> Verschieben Sie eine Karte oder eine Folge mit
gedrückter linker Maustaste. Ist der Zug nicht erlaubt, springen die Karten an
ihren Platz zurück.</li>
<li>Ein <b>Doppelklick</b> oder ein <b>Rechtsklick</b> auf eine Karte legt sie
direkt auf ihren Zielstapel, sofern sie dort passt.</li>
<li><b>Klicken Sie auf den Talon</b>, um Karten auf den Abwurf aufzudecken. Je
nach gewählter Regel wird <b>eine</b> Karte oder werden <b>drei</b> Karten auf
einmal gezogen.</li>
<li>Ist der Talon leer, klicken Sie auf seinen Platz (den runden Pfeil), um den
Abwurf umzudrehen und erneut als Talon zu verwenden.</li>
</ul>

<h2>Tastatur</h2>
<table>
<tr><td><kbd>Strg</kbd>+<kbd>N</kbd></td><td>Neues Spiel beginnen (<b>Datei</b> &gt; <b>Neues Spiel</b>).</td></tr>
<tr><td><kbd>Strg</kbd>+<kbd>Z</kbd></td><td>Den letzten Zug zurücknehmen (<b>Datei</b> &gt;
<b>Rückgängig</b>). Nur ein Zug lässt sich zurücknehmen, und das Umdrehen einer
Karte gar nicht.</td></tr>
<tr><td><kbd>P</kbd></td><td>Pause; erneut drücken, um weiterzuspielen.</td></tr>
<tr><td><kbd>Esc</kbd></td><td>Das Fenster sofort minimieren.</td></tr>
</table>

<h2>Spielen ohne Maus</h2>
<p>Das ganze Spiel lässt sich allein mit den Tasten spielen. Ein gelber Rahmen, der Fokus,
zeigt, wo die Tasten wirken: Er erscheint mit der ersten der folgenden Tasten und
verschwindet, sobald Sie wieder die Maus benutzen.</p>
<table>
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd></td><td>Den Fokus innerhalb einer Reihe bewegen:
oben Nachziehstapel, Ablagestapel und die vier Zielstapel, darunter die sieben
Spalten.</td></tr>
<tr><td><kbd>&uarr;</kbd> <kbd>&darr;</kbd></td><td>Zwischen der oberen Reihe und den Spalten
wechseln, und in einer Spalte zwischen ihren offenen Karten.</td></tr>
<tr><td><kbd>Eingabe</kbd></td><td>Wirkt wie ein Klick an dieser Stelle: Auf dem
Nachziehstapel deckt sie Karten auf oder dreht den Ablagestapel um, auf einer verdeckten
Karte dreht sie diese um, auf einer Karte nimmt sie diese Karte mit den Karten darauf auf.
Die aufgenommenen Karten liegen angehoben über ihrem Stapel. Bewegen Sie den Fokus auf
einen anderen Stapel und drücken Sie erneut <kbd>Eingabe</kbd>, um sie dort abzulegen; ist
der Zug nicht erlaubt, kehren sie zurück. <kbd>Eingabe</kbd> auf dem Stapel, von dem sie
kamen, legt sie zurück.</td></tr>
<tr><td><kbd>Pos1</kbd></td><td>Schickt die Karte im Fokus direkt auf ihren Zielstapel, wie
ein Rechtsklick; aufgenommene Karten kommen auf ihren Zielstapel, wenn sie passen.</td></tr>
</table>
<p>Für Bildschirmleser wie Orca haben der Spieltisch, jeder Stapel und jede sichtbare Karte
einen Namen, der Fokus ist der Fokus des Bildschirmlesers, und jeder Zug, jedes Ziehen und
Umdrehen und jeder Sieg wird angesagt.</p>

<h2>Das Menü Optionen</h2>
<ul>
<li><b>Graphik..</b>: Vorderseite, Rückseite und Hintergrund wählen.</li>
<li><b>Sprache</b>: zwischen Englisch, Deutsch und Norwegisch wechseln.</li>
<li><b>Klänge</b>: den Klang für einen normalen Zug (<b>Normal - Ziehen</b>) und für
einen Zug auf einen Zielstapel (<b>Ziel - Ziehen</b>) wählen oder mit <b>Klänge
benutzen</b> den Ton ein- und ausschalten.</li>
<li><b>Regeln</b> &gt; <b>Ziehen..</b>: eine oder drei Karten auf einmal vom Talon
ziehen.</li>
</ul>
<p>Diese Seite öffnen Sie mit <b>Hilfe</b> &gt; <b>Inhalt</b>.</p>

<h2>Tipps</h2>
<ul>
<li>Verdeckte Karten im Spielfeld aufzudecken bringt meist mehr, als vom Abwurf
zu spielen.</li>
<li>Leeren Sie eine Reihe erst, wenn ein König bereitsteht, der dort hin kann.</li>
<li>Behalten Sie niedrige Karten beider Farben etwas länger im Spielfeld: Sie
brauchen sie womöglich, um andere Karten anzulegen.</li>
</ul>
)"};
}

}  // namespace datagen
