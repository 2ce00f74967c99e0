/*
 * Supplies the Norwegian help page as a fixed pair of strings: a plain-text title and an HTML
 * fragment that runs from the rules through mouse and keyboard play to the menu and some tips.
 * Nothing is computed or read at run time, so each call gives the same text and needs no set-up
 * beforehand. The fragment starts at its main heading and has no html, head or body element, so a
 * complete document has to get those, and the declaration of its encoding, from somewhere else.
 */
#include "help_text.h"

namespace datagen {

// The braces fill HelpText in member order, title first and then body; both are const char*, so
// swapping them would still compile. Both point to string literals, which live as long as the
// program: a caller may keep the pointers but must not free them or write through them. The body
// is a raw literal, so line breaks, quotes and backslashes reach the page as typed, and an escape
// such as \n would show as two characters. It ends at the first closing parenthesis directly
// followed by a double quote: an attribute like title="(x)" would cut it short unless the literal
// gets its own delimiter. Markup characters meant as text need entities: &gt; between two menu
// names shows as >.
HelpText helpNorwegian() {
    return {"Talvira Kabal – Hjelp", R"(<h1>Talvira Kabal</h1>
<p>Talvira Kabal er den klassiske kabalen for én spiller, også kjent som
Klondike. Målet er å flytte alle 52 kortene over på de fire målbunkene, hver
sort i rekkefølge fra ess til konge.</p>

<h2>Bordet</h2>
<ul>
<li><b>Spillefeltet:</b> sju rekker. Den første rekken har ett kort, den andre
to, og så videre opp til sju. Bare det øverste kortet i hver rekke ligger med
billedsiden opp.</li>
<li><b>Bunken:</b> resten av kortene, med baksiden opp, øverst til venstre.</li>
<li><b>Kastebunken:</b> kortene du snur fra bunken, rett ved siden av. Det
øverste kortet kan spilles.</li>
<li><b>Grunnbunkene:</b> de fire plassene øverst til høyre, én for hver sort.</li>
</ul>

<h2>Regler</h2>
<ul>
<li>I spillefeltet bygger du <b>nedover med annenhver farge</b>: et rødt kort
legges på et svart kort som er én verdi høyere, og omvendt. En rød sekser kan
for eksempel legges på en svart syver.</li>
<li>En rekkefølge av åpne kort som allerede ligger riktig, kan flyttes samlet:
ta tak i det høyeste kortet, så følger kortene som ligger på det, med.</li>
<li>En tom rekke kan bare fylles med en konge, eller med en rekkefølge som
begynner med en konge.</li>
<li>Når et kort med baksiden opp ligger øverst i en rekke, klikker du på det for
å snu det.</li>
<li>Hver målbunke begynner med et ess og bygges <b>oppover i samme sort</b>:
ess, 2, 3 … helt til konge.</li>
<li>Du har vunnet når alle kortene ligger på målbunkene.</li>
</ul>

<h2>Med musen</h2>
<ul>
<li><b>Dra og slipp</b> et kort eller en rekkefølge med venstre museknapp for å
flytte det. Er trekket ikke lov, går kortene tilbake dit de lå.</li>
<li><b>Dobbeltklikk</b> eller <b>høyreklikk</b> på et kort for å sende det rett
til målbunken sin, hvis det passer der.</li>
<li><b>Klikk på bunken</b> for å snu kort over på kastebunken. Etter reglene du
har valgt, trekker du <b>ett</b> eller <b>tre</b> kort om gangen.</li>
<li>Når bunken er tom, klikker du på plassen dens (den runde pilen) for å snu
kastebunken og bruke den som bunke igjen.</li>
</ul>

<h2>Tastatur</h2>
<table>
<tr><td><kbd>Ctrl</kbd>+<kbd>N</kbd></td><td>Start et nytt spill (<b>Fil</b> &gt; <b>Nytt Spill</b>).</td></tr>
<tr><td><kbd>Ctrl</kbd>+<kbd>Z</kbd></td><td>Angre det siste trekket (<b>Fil</b> &gt; <b>Angre</b>).
Bare ett trekk kan angres, og et kort som er snudd, kan ikke snus tilbake.</td></tr>
<tr><td><kbd>P</kbd></td><td>Pause; trykk igjen for å spille videre.</td></tr>
<tr><td><kbd>Esc</kbd></td><td>Minimer vinduet med en gang.</td></tr>
</table>

<h2>Spill uten mus</h2>
<p>Hele spillet kan spilles med tastene alene. En gul ramme, fokuset, viser hvor tastene
virker: den kommer fram med den første av tastene nedenfor og forsvinner neste gang du
bruker musen.</p>
<table>
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd></td><td>Flytt fokuset langs en rad: trekkbunken,
kastebunken og de fire målbunkene øverst; de sju kolonnene under dem.</td></tr>
<tr><td><kbd>&uarr;</kbd> <kbd>&darr;</kbd></td><td>Flytt mellom den øverste raden og
kolonnene, og i en kolonne mellom kortene som ligger med forsiden opp.</td></tr>
<tr><td><kbd>Enter</kbd></td><td>Gjør det et klikk der ville gjort: på trekkbunken snur den
opp kort, eller snur kastebunken; på et kort med forsiden ned snur den kortet; på et kort
løfter den kortet og kortene som ligger på det. De løftede kortene vises hevet over bunken
sin. Flytt fokuset til en annen bunke og trykk <kbd>Enter</kbd> igjen for å legge dem der;
er trekket ikke tillatt, går de tilbake. <kbd>Enter</kbd> på bunken de kom fra, legger dem
tilbake.</td></tr>
<tr><td><kbd>Home</kbd></td><td>Sender kortet i fokus rett til målbunken sin, slik et
høyreklikk gjør; løftede kort går til målbunken sin hvis de passer.</td></tr>
</table>
<p>For skjermlesere som Orca har bordet, hver bunke og hvert kort du ser et navn, fokuset er
skjermleserens fokus, og hvert trekk, hver snuing og hver seier blir lest opp.</p>

<h2>Menyen Valg</h2>
<ul>
<li><b>Utseende..</b>: velg forside, bakside og bakgrunn.</li>
<li><b>Språk</b>: bytt mellom engelsk, tysk og norsk.</li>
<li><b>Lyder</b>: velg lyden for et vanlig trekk (<b>Vanlig Flytt</b>) og for et
trekk til en målbunke (<b>Flytt Til Mål</b>), eller slå lyden av og på med
<b>Spill Av Lyder</b>.</li>
<li><b>Regler</b> &gt; <b>Trekk..</b>: trekk ett eller tre kort om gangen fra
bunken.</li>
</ul>
<p>Denne siden finner du under <b>Hjelp</b> &gt; <b>Innhold</b>.</p>

<h2>Tips</h2>
<ul>
<li>Det lønner seg som regel mer å snu kortene som ligger med baksiden opp i
spillefeltet, enn å spille fra kastebunken.</li>
<li>Ikke tøm en rekke før du har en konge klar til å legges der.</li>
<li>Behold lave kort av begge farger litt lenger i spillefeltet: du kan trenge
dem for å flytte andre kort.</li>
</ul>
)"};
}

}  // namespace datagen
