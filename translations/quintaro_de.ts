<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CardView</name>
    <message>
        <source>No card</source>
        <extracomment>A screen reader&apos;s name for a card&apos;s place on the table before any card is dealt.</extracomment>
        <translation>Keine Karte</translation>
    </message>
    <message>
        <source>Face down</source>
        <extracomment>A screen reader&apos;s name for a card that shows its back.</extracomment>
        <translation>Verdeckt</translation>
    </message>
</context>
<context>
    <name>ChartLines</name>
    <message>
        <source>No joker</source>
        <translation>Kein Joker</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>No deuce</source>
        <translation>Keine Zwei</translation>
    </message>
    <message>
        <source>One deuce</source>
        <translation>Eine Zwei</translation>
    </message>
    <message>
        <source>Two deuces</source>
        <translation>Zwei Zweier</translation>
    </message>
    <message>
        <source>Three deuces</source>
        <translation>Drei Zweier</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Vier Zweier</translation>
    </message>
    <message>
        <source>Any pair</source>
        <translation>Ein Paar</translation>
    </message>
    <message>
        <source>High pair</source>
        <translation>Hohes Paar</translation>
    </message>
    <message>
        <source>Low pair</source>
        <translation>Niedriges Paar</translation>
    </message>
    <message>
        <source>Pair of %1</source>
        <translation>Paar %1</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>Drei %1</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>Vier %1</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>%1 suited, another card of the suit thrown</source>
        <translation>%1 gleichfarbig, eine weitere Karte der Farbe abgeworfen</translation>
    </message>
    <message>
        <source>%1 suited, no other card of the suit</source>
        <translation>%1 gleichfarbig, keine weitere Karte der Farbe</translation>
    </message>
    <message>
        <source>%1 suited</source>
        <translation>%1 gleichfarbig</translation>
    </message>
    <message>
        <source>%1 to a royal flush, another card of the suit thrown</source>
        <translation>%1 zum Royal Flush, eine weitere Karte der Farbe abgeworfen</translation>
    </message>
    <message>
        <source>%1 to a royal flush, no other card of the suit</source>
        <translation>%1 zum Royal Flush, keine weitere Karte der Farbe</translation>
    </message>
    <message>
        <source>%1 to a royal flush with 1 high card</source>
        <translation>%1 zum Royal Flush mit 1 hohen Karte</translation>
    </message>
    <message>
        <source>%1 to a royal flush with %2 high cards</source>
        <translation>%1 zum Royal Flush mit %2 hohen Karten</translation>
    </message>
    <message>
        <source>%1 to a royal flush</source>
        <translation>%1 zum Royal Flush</translation>
    </message>
    <message>
        <source>%1 to an outside straight flush</source>
        <translation>%1 zum offenen Straight Flush</translation>
    </message>
    <message>
        <source>%1 to an inside straight flush</source>
        <translation>%1 zum Straight Flush mit Lücke</translation>
    </message>
    <message>
        <source>%1 to a straight flush, no more gaps than high cards</source>
        <translation>%1 zum Straight Flush, nicht mehr Lücken als hohe Karten</translation>
    </message>
    <message>
        <source>%1 to a straight flush with 1 high card and 1 gap</source>
        <translation>%1 zum Straight Flush mit 1 hohen Karte und 1 Lücke</translation>
    </message>
    <message>
        <source>%1 to a straight flush with 1 high card and %3 gaps</source>
        <translation>%1 zum Straight Flush mit 1 hohen Karte und %3 Lücken</translation>
    </message>
    <message>
        <source>%1 to a straight flush with %2 high cards and 1 gap</source>
        <translation>%1 zum Straight Flush mit %2 hohen Karten und 1 Lücke</translation>
    </message>
    <message>
        <source>%1 to a straight flush with %2 high cards and %3 gaps</source>
        <translation>%1 zum Straight Flush mit %2 hohen Karten und %3 Lücken</translation>
    </message>
    <message>
        <source>%1 to a straight flush with 1 high card</source>
        <translation>%1 zum Straight Flush mit 1 hohen Karte</translation>
    </message>
    <message>
        <source>%1 to a straight flush with %2 high cards</source>
        <translation>%1 zum Straight Flush mit %2 hohen Karten</translation>
    </message>
    <message>
        <source>%1 to a straight flush with 1 gap</source>
        <translation>%1 zum Straight Flush mit 1 Lücke</translation>
    </message>
    <message>
        <source>%1 to a straight flush with %2 gaps</source>
        <translation>%1 zum Straight Flush mit %2 Lücken</translation>
    </message>
    <message>
        <source>%1 to a straight flush</source>
        <translation>%1 zum Straight Flush</translation>
    </message>
    <message>
        <source>%1 to a flush with 1 high card</source>
        <translation>%1 zum Flush mit 1 hohen Karte</translation>
    </message>
    <message>
        <source>%1 to a flush with %2 high cards</source>
        <translation>%1 zum Flush mit %2 hohen Karten</translation>
    </message>
    <message>
        <source>%1 to a flush</source>
        <translation>%1 zum Flush</translation>
    </message>
    <message>
        <source>%1 to a straight with 1 gap</source>
        <translation>%1 zur Straße mit 1 Lücke</translation>
    </message>
    <message>
        <source>%1 to a straight with %2 gaps</source>
        <translation>%1 zur Straße mit %2 Lücken</translation>
    </message>
    <message>
        <source>%1 to an outside straight</source>
        <translation>%1 zur offenen Straße</translation>
    </message>
    <message>
        <source>%1 to an outside straight with 1 high card</source>
        <translation>%1 zur offenen Straße mit 1 hohen Karte</translation>
    </message>
    <message>
        <source>%1 to an outside straight with %2 high cards</source>
        <translation>%1 zur offenen Straße mit %2 hohen Karten</translation>
    </message>
    <message>
        <source>%1 to an inside straight</source>
        <translation>%1 zur Straße mit Lücke</translation>
    </message>
    <message>
        <source>%1 to an inside straight with 1 high card</source>
        <translation>%1 zur Straße mit Lücke und 1 hohen Karte</translation>
    </message>
    <message>
        <source>%1 to an inside straight with %2 high cards</source>
        <translation>%1 zur Straße mit Lücke und %2 hohen Karten</translation>
    </message>
    <message>
        <source>%1 to a straight</source>
        <translation>%1 zur Straße</translation>
    </message>
    <message>
        <source>%1 to a straight with 1 high card</source>
        <translation>%1 zur Straße mit 1 hohen Karte</translation>
    </message>
    <message>
        <source>%1 to a straight with %2 high cards</source>
        <translation>%1 zur Straße mit %2 hohen Karten</translation>
    </message>
    <message>
        <source>%1 alone, another card of its suit thrown</source>
        <translation>%1 allein, eine weitere Karte ihrer Farbe abgeworfen</translation>
    </message>
    <message>
        <source>%1 alone, no other card of its suit</source>
        <translation>%1 allein, keine weitere Karte ihrer Farbe</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 allein</translation>
    </message>
    <message>
        <source>%1 unsuited</source>
        <translation>%1 verschiedenfarbig</translation>
    </message>
    <message>
        <source>One high card</source>
        <translation>Eine hohe Karte</translation>
    </message>
    <message>
        <source>%1 suited high cards</source>
        <translation>%1 gleichfarbige hohe Karten</translation>
    </message>
    <message>
        <source>%1 unsuited high cards</source>
        <translation>%1 verschiedenfarbige hohe Karten</translation>
    </message>
    <message>
        <source>%1 high cards</source>
        <translation>%1 hohe Karten</translation>
    </message>
    <message>
        <source>%1 or better</source>
        <translation>%1 oder besser</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>The joker alone</source>
        <translation>Der Joker allein</translation>
    </message>
    <message>
        <source>The deuce alone</source>
        <translation>Die Zwei allein</translation>
    </message>
    <message>
        <source>The deuces alone</source>
        <translation>Die Zweier allein</translation>
    </message>
    <message>
        <source>%1 to a straight flush, the cards in a row from %2 up</source>
        <translation>%1 zum Straight Flush, die Karten in Folge ab %2</translation>
    </message>
    <message>
        <source>%1 to a straight flush, the cards in a row</source>
        <translation>%1 zum Straight Flush, die Karten in Folge</translation>
    </message>
    <message>
        <source>%1 to a straight flush from %2 up</source>
        <translation>%1 zum Straight Flush ab %2</translation>
    </message>
    <message>
        <source>Any paying hand</source>
        <translation>Jede Gewinnhand</translation>
    </message>
    <message>
        <source>, a card for the straight thrown</source>
        <translation>, eine Karte für die Straße abgeworfen</translation>
    </message>
    <message>
        <source>, no card for the straight thrown</source>
        <translation>, keine Karte für die Straße abgeworfen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a wild-card group and its line</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to a royal flush with the ace and the 10, another card of the suit thrown</source>
        <translation>%1 zum Royal Flush mit Ass und Zehn, eine weitere Karte der Farbe abgeworfen</translation>
    </message>
    <message>
        <source>%1 to a royal flush with the ace and the 10, no other card of the suit</source>
        <translation>%1 zum Royal Flush mit Ass und Zehn, keine weitere Karte der Farbe</translation>
    </message>
    <message>
        <source>%1 to a royal flush with the ace and the 10</source>
        <translation>%1 zum Royal Flush mit Ass und Zehn</translation>
    </message>
    <message>
        <source>%1 to an outside straight from %2 up</source>
        <translation>%1 zur offenen Straße ab %2</translation>
    </message>
    <message>
        <source>%1 to an inside straight from %2 up</source>
        <translation>%1 zur Straße mit Lücke ab %2</translation>
    </message>
    <message>
        <source>%1 to a straight from %2 up</source>
        <translation>%1 zur Straße ab %2</translation>
    </message>
</context>
<context>
    <name>ChartRanks</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>6s</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>7s</source>
        <translation>Siebener</translation>
    </message>
    <message>
        <source>8s</source>
        <translation>Achter</translation>
    </message>
    <message>
        <source>9s</source>
        <translation>Neuner</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>2s-4s</source>
        <translation>Zweier bis Vierer</translation>
    </message>
    <message>
        <source>5s-Ks</source>
        <translation>Fünfer bis Könige</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>&amp;1 - Beach</source>
        <translation>&amp;1 - Strand</translation>
    </message>
    <message>
        <source>&amp;2 - Castle</source>
        <translation>&amp;2 - Burg</translation>
    </message>
    <message>
        <source>&amp;3 - Fishes1</source>
        <translation>&amp;3 - Fische 1</translation>
    </message>
    <message>
        <source>&amp;4 - Fishes2</source>
        <translation>&amp;4 - Fische 2</translation>
    </message>
    <message>
        <source>&amp;5 - Hand</source>
        <translation>&amp;5 - Hand</translation>
    </message>
    <message>
        <source>&amp;6 - Leaves1</source>
        <translation>&amp;6 - Blätter 1</translation>
    </message>
    <message>
        <source>&amp;7 - Leaves2</source>
        <translation>&amp;7 - Blätter 2</translation>
    </message>
    <message>
        <source>&amp;8 - Music</source>
        <translation>&amp;8 - Musik</translation>
    </message>
    <message>
        <source>&amp;9 - Rhombus</source>
        <translation>&amp;9 - Raute</translation>
    </message>
    <message>
        <source>&amp;0 - Default</source>
        <translation>&amp;0 - Vorgabe</translation>
    </message>
    <message>
        <source>&amp;A - Robot</source>
        <translation>&amp;A - Roboter</translation>
    </message>
    <message>
        <source>&amp;B - Roses</source>
        <translation>&amp;B - Rosen</translation>
    </message>
    <message>
        <source>&amp;C - Shell</source>
        <translation>&amp;C - Muschel</translation>
    </message>
    <message>
        <source>&amp;D - Standard1</source>
        <translation>&amp;D - Standard 1</translation>
    </message>
    <message>
        <source>&amp;E - Standard2</source>
        <translation>&amp;E - Standard 2</translation>
    </message>
    <message>
        <source>&amp;F - Standard3</source>
        <translation>&amp;F - Standard 3</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Restore Game... </source>
        <translation>Spiel &amp;laden... </translation>
    </message>
    <message>
        <source>Load Old Game</source>
        <translation>Gesichertes Spiel laden</translation>
    </message>
    <message>
        <source>&amp;Backup Game</source>
        <translation>Spiel s&amp;ichern</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel sichern</translation>
    </message>
    <message>
        <source>&amp;Deck Picture</source>
        <translation>&amp;Kartenrücken</translation>
    </message>
    <message>
        <source>Change Deck Back Picture</source>
        <translation>Bild der Kartenrückseite ändern</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Choose the game dealt</source>
        <translation>Das gegebene Spiel wählen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Hilfemenü</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt (englisch)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Quintaro...</translation>
    </message>
    <message>
        <source>&amp;Trainer</source>
        <translation>&amp;Trainer</translation>
    </message>
    <message>
        <source>Question a hold worth less than the best before the draw</source>
        <translation>Vor dem Tausch nachfragen, wenn die gehaltenen Karten weniger wert sind als die besten</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>St&amp;atistik...</translation>
    </message>
    <message>
        <source>This session&apos;s and all your play&apos;s figures</source>
        <translation>Die Zahlen dieser Sitzung und Ihres ganzen Spiels</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>T&amp;on</translation>
    </message>
    <message>
        <source>The strategy charts of the game dealt</source>
        <translation>Die Strategietabellen des gegebenen Spiels</translation>
    </message>
    <message>
        <source>Str&amp;ategy...</source>
        <translation>St&amp;rategie...</translation>
    </message>
</context>
<context>
    <name>GameNames</name>
    <message>
        <source>Quintaro</source>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Jacks or Better 9/6</source>
        <translation>Jacks or Better 9/6</translation>
    </message>
    <message>
        <source>Jacks or Better 8/5</source>
        <translation>Jacks or Better 8/5</translation>
    </message>
    <message>
        <source>Bonus Poker 8/5</source>
        <translation>Bonus Poker 8/5</translation>
    </message>
    <message>
        <source>Double Bonus 10/7</source>
        <translation>Double Bonus 10/7</translation>
    </message>
    <message>
        <source>Double Double Bonus 9/6</source>
        <translation>Double Double Bonus 9/6</translation>
    </message>
    <message>
        <source>Deuces Wild</source>
        <translation>Deuces Wild</translation>
    </message>
    <message>
        <source>Joker Poker</source>
        <translation>Joker Poker</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Bet: %1</source>
        <translation>Wette %1</translation>
    </message>
    <message>
        <source>Sorry... but you don&apos;t have %1.<byte value="xd"/><byte value="xd"/>Change your bet, then try again.</source>
        <translation>Leider reicht Ihr Geld nicht für %1.<byte value="xd"/><byte value="xd"/>Ändern Sie Ihren Einsatz und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Current Payout: %1<byte value="xd"/><byte value="xd"/>Would you like to double it?</source>
        <translation>Aktueller Gewinn: %1<byte value="xd"/><byte value="xd"/>Möchten Sie ihn im Risiko verdoppeln?</translation>
    </message>
    <message>
        <source>Hint: keep 1 card, expected return %1 per $1</source>
        <translation>Tipp: 1 Karte halten, Erwartung %1 je 1&#xa0;$</translation>
    </message>
    <message numerus="yes">
        <source>Hint: keep %n cards, expected return %1 per $1</source>
        <translation>
            <numerusform>Tipp: %n Karten halten, Erwartung %1 je 1&#xa0;$</numerusform>
            <numerusform>Tipp: %n Karten halten, Erwartung %1 je 1&#xa0;$</numerusform>
        </translation>
    </message>
    <message>
        <source>Your hold is worth %1 per $1.<byte value="xd"/>The best hold keeps %2: %3 per $1.<byte value="xd"/>This hold gives away %4 at your %5 stake.<byte value="xd"/><byte value="xd"/>Draw anyway?</source>
        <translation>Ihre gehaltenen Karten sind %1 je 1&#xa0;$ wert.<byte value="xd"/>Am besten halten Sie %2: %3 je 1&#xa0;$.<byte value="xd"/>So verschenken Sie %4 bei Ihrem Einsatz von %5.<byte value="xd"/><byte value="xd"/>Trotzdem tauschen?</translation>
    </message>
    <message>
        <source>Click on the deck to deal.</source>
        <translation>Zum Geben auf den Stapel klicken.</translation>
    </message>
    <message>
        <source>Click on the deck to change.</source>
        <translation>Zum Tauschen auf den Stapel klicken.</translation>
    </message>
    <message>
        <source>Choose one of the four unturned cards.</source>
        <translation>Wählen Sie eine der vier verdeckten Karten.</translation>
    </message>
    <message>
        <source>Sorry... but you don&apos;t have any money left.<byte value="xd"/>Thank you for coming out.<byte value="xd"/><byte value="xd"/>Do you want to start a new game?</source>
        <translation>Leider haben Sie kein Geld mehr.<byte value="xd"/>Danke für Ihren Besuch.<byte value="xd"/><byte value="xd"/>Möchten Sie ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Sorry... You Lost!</source>
        <translation>Schade... Verloren!</translation>
    </message>
    <message>
        <source>First Card</source>
        <translation>Erste Karte</translation>
    </message>
    <message>
        <source>Second Card</source>
        <translation>Zweite Karte</translation>
    </message>
    <message>
        <source>Third Card</source>
        <translation>Dritte Karte</translation>
    </message>
    <message>
        <source>Fourth Card</source>
        <translation>Vierte Karte</translation>
    </message>
    <message>
        <source>Fifth Card</source>
        <translation>Fünfte Karte</translation>
    </message>
    <message>
        <source>Dealer&apos;s Card</source>
        <translation>Karte des Gebers</translation>
    </message>
    <message>
        <source>Hint: keep no cards, expected return %1 per $1</source>
        <translation>Tipp: keine Karte halten, Erwartung %1 je 1&#xa0;$</translation>
    </message>
    <message>
        <source>Your hold is worth %1 per $1.<byte value="xd"/>The best hold keeps no cards: %2 per $1.<byte value="xd"/>This hold gives away %3 at your %4 stake.<byte value="xd"/><byte value="xd"/>Draw anyway?</source>
        <translation>Ihre gehaltenen Karten sind %1 je 1&#xa0;$ wert.<byte value="xd"/>Am besten halten Sie keine Karte: %2 je 1&#xa0;$.<byte value="xd"/>So verschenken Sie %3 bei Ihrem Einsatz von %4.<byte value="xd"/><byte value="xd"/>Trotzdem tauschen?</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>„%1“ ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>Your hold fits no line of the chart.</source>
        <translation>Ihre Auswahl passt zu keiner Zeile der Tabelle.</translation>
    </message>
    <message>
        <source>Your hold: %1.</source>
        <translation>Ihre Auswahl: %1.</translation>
    </message>
    <message>
        <source>The chart: discard everything.</source>
        <translation>Die Tabelle: alles abwerfen.</translation>
    </message>
    <message>
        <source>The chart says the same; perfect play departs from it here.</source>
        <translation>Die Tabelle sagt dasselbe; das beste Spiel weicht hier von ihr ab.</translation>
    </message>
    <message>
        <source>The chart: %1 comes first.</source>
        <translation>Die Tabelle: %1 geht vor.</translation>
    </message>
    <message>
        <source>discard everything</source>
        <translation>alles abwerfen</translation>
    </message>
    <message>
        <source>perfect play departs from the chart (%1)</source>
        <translation>das beste Spiel weicht von der Tabelle ab (%1)</translation>
    </message>
    <message>
        <source>chart: %1</source>
        <translation>Tabelle: %1</translation>
    </message>
    <message>
        <source>Hint: %1, %2 per $1</source>
        <translation>Tipp: %1, %2 je 1&#xa0;$</translation>
    </message>
</context>
<context>
    <name>HandNames</name>
    <message>
        <source>Royal flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Vier Zweier</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Wild Royal Flush</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four aces + 2-4</source>
        <translation>Vier Asse + 2-4</translation>
    </message>
    <message>
        <source>Four 2s-4s + A-4</source>
        <translation>Vierling 2-4 + A-4</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Vier Asse</translation>
    </message>
    <message>
        <source>Four 2s-4s</source>
        <translation>Vierling 2-4</translation>
    </message>
    <message>
        <source>Four 5s-Ks</source>
        <translation>Vierling 5-K</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Buben oder besser</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Könige oder besser</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Echter Royal Flush</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.

Gesucht wurde in:
%2</translation>
    </message>
    <message>
        <source>Cannot open the help file &quot;%1&quot;:
%2</source>
        <translation>Die Hilfedatei „%1“ lässt sich nicht öffnen:
%2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe (englisch)</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>Auf dieser Seite suchen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on this page.</source>
        <translation>„%1“ steht nicht auf dieser Seite.</translation>
    </message>
    <message>
        <source>Quintaro Help</source>
        <translation>Quintaro-Hilfe (englisch)</translation>
    </message>
</context>
<context>
    <name>ProgramTitles</name>
    <message>
        <source>About Quintaro 2.0</source>
        <translation>Über Quintaro 2.0</translation>
    </message>
    <message>
        <source>Exit Quintaro 2.0</source>
        <translation>Quintaro 2.0 beenden</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quintaro developers</source>
        <translation>Copyright © 2026 die Quintaro-Entwickler</translation>
    </message>
</context>
<context>
    <name>RuntimeModule</name>
    <message>
        <source>The %1 module did not load: %2</source>
        <translation>Das Modul %1 ließ sich nicht laden: %2</translation>
    </message>
    <message>
        <source>The %1 module is not installed.</source>
        <translation>Das Modul %1 ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>SpokenCardName</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its value (&quot;Ace&quot;, &quot;Ten&quot;), %2 its suit (&quot;spades&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Chart of the cash and the value given away after each hand</source>
        <translation>Verlauf des Guthabens und des verschenkten Werts nach jeder Hand</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Verschenkt</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>No hand played in this session yet.</source>
        <translation>In dieser Sitzung noch keine Hand gespielt.</translation>
    </message>
    <message>
        <source>Cash after each of %1: first %2, last %3, highest %4, lowest %5. Value given away so far: $%6.</source>
        <translation>Guthaben nach jeder von %1: zuerst %2, zuletzt %3, höchstens %4, mindestens %5. Bisher verschenkter Wert: $%6.</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 Hand</translation>
    </message>
    <message>
        <source>%1 hands</source>
        <translation>%1 Händen</translation>
    </message>
</context>
<context>
    <name>StatisticsStore</name>
    <message>
        <source>Statistics were written by a later version of Quintaro.</source>
        <translation>Statistik stammt von neuerer Quintaro-Version.</translation>
    </message>
    <message>
        <source>The lifetime figures are not being saved: the statistics file cannot be written in %1.</source>
        <translation>Die Gesamtzahlen werden nicht gespeichert: Die Statistikdatei kann in %1 nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The lifetime figures are not being kept: the statistics file was written by a later version of Quintaro.</source>
        <translation>Die Gesamtzahlen werden nicht geführt: Die Statistikdatei stammt von einer neueren Version von Quintaro.</translation>
    </message>
    <message>
        <source>The lifetime figures are not being kept: the statistics file cannot be read.</source>
        <translation>Die Gesamtzahlen werden nicht geführt: Die Statistikdatei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Damaged statistics kept as %1.</source>
        <translation>Beschädigte Statistik bewahrt als %1.</translation>
    </message>
    <message>
        <source>Statistics file unreadable; figures not kept.</source>
        <translation>Statistikdatei unlesbar; keine Zahlen geführt.</translation>
    </message>
    <message>
        <source>The statistics cannot be saved in %1.</source>
        <translation>Statistik nicht speicherbar in %1.</translation>
    </message>
</context>
<context>
    <name>StatisticsTableModel</name>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>this session</source>
        <translation>diese Sitzung</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>lifetime</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Beste Spielweise</translation>
    </message>
    <message>
        <source>best play</source>
        <translation>beste Spielweise</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Hände</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>Eingesetzt</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Auszahlungsquote</translation>
    </message>
    <message>
        <source>Double-ups offered</source>
        <translation>Risiko angeboten</translation>
    </message>
    <message>
        <source>Double-ups taken</source>
        <translation>Risiko gespielt</translation>
    </message>
    <message>
        <source>Double-ups won</source>
        <translation>Risiko gewonnen</translation>
    </message>
    <message>
        <source>Double-ups lost</source>
        <translation>Risiko verloren</translation>
    </message>
    <message>
        <source>Double-ups&apos; net</source>
        <translation>Risiko netto</translation>
    </message>
    <message>
        <source>Best holds</source>
        <translation>Bestens gehalten</translation>
    </message>
    <message>
        <source>Other holds</source>
        <translation>Anders gehalten</translation>
    </message>
    <message>
        <source>Value given away</source>
        <translation>Verschenkter Wert</translation>
    </message>
    <message>
        <source>Costliest hold&apos;s deal</source>
        <translation>Teuerster Fehlgriff: Blatt</translation>
    </message>
    <message>
        <source>   kept</source>
        <translation>   gehalten</translation>
    </message>
    <message>
        <source>Costliest hold: kept</source>
        <translation>Teuerster Fehlgriff: gehalten</translation>
    </message>
    <message>
        <source>   best hold</source>
        <translation>   beste Wahl</translation>
    </message>
    <message>
        <source>Costliest hold: best hold</source>
        <translation>Teuerster Fehlgriff: beste Wahl</translation>
    </message>
    <message>
        <source>   cost</source>
        <translation>   Kosten</translation>
    </message>
    <message>
        <source>Costliest hold: cost</source>
        <translation>Teuerster Fehlgriff: Kosten</translation>
    </message>
    <message>
        <source>Biggest payout</source>
        <translation>Höchster Gewinn</translation>
    </message>
    <message>
        <source>Best final hand</source>
        <translation>Beste Endhand</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A cell as a screen reader says it: its row (%1, &quot;Hands played&quot;), its column (%2, &quot;this session&quot;), then its figure (%3).</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Reset Lifetime...</source>
        <translation>Gesamt &amp;zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistik - %1</translation>
    </message>
    <message>
        <source>Reset the lifetime statistics?<byte value="xd"/><byte value="xd"/>The figures of all your play so far start again from zero.</source>
        <translation>Die Gesamtstatistik zurücksetzen?<byte value="xd"/><byte value="xd"/>Die Zahlen Ihres ganzen bisherigen Spiels beginnen wieder bei null.</translation>
    </message>
    <message>
        <source>Reset the lifetime statistics of %1?<byte value="xd"/><byte value="xd"/>The figures of all your play of %1 so far start again from zero; those of the other games stay.</source>
        <translation>Die Gesamtstatistik von %1 zurücksetzen?<byte value="xd"/><byte value="xd"/>Die Zahlen Ihres ganzen bisherigen Spiels von %1 beginnen wieder bei null; die der anderen Spiele bleiben.</translation>
    </message>
    <message>
        <source>%1 Statistics - %2</source>
        <translation>Statistik für %1 - %2</translation>
    </message>
</context>
<context>
    <name>StrategyChartModel</name>
    <message>
        <source>Anything else: discard everything</source>
        <translation>Alles andere: alles abwerfen</translation>
    </message>
    <message>
        <source>%1: decides %2 of the deals, keeps a hold worth %3 per unit, gives away %4 per hand</source>
        <translation>%1: entscheidet %2 der Blätter, hält eine Auswahl im Wert von %3 je Einsatz, verschenkt %4 je Hand</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Decides</source>
        <translation>Entscheidet</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Gives away</source>
        <translation>Verschenkt</translation>
    </message>
</context>
<context>
    <name>StrategyWindow</name>
    <message>
        <source>Read the chart from the top: hold the cards of the first line your five cards fit and draw the rest; where no line fits, draw five new cards. Where two holds fit one line, keep the lower cards.</source>
        <translation>Lesen Sie die Tabelle von oben: Halten Sie die Karten der ersten Zeile, zu der Ihre fünf Karten passen, und tauschen Sie den Rest; passt keine Zeile, tauschen Sie alle fünf. Passen zwei Auswahlen zu einer Zeile, halten Sie die niedrigeren Karten.</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Einsteiger</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Fortgeschritten</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>E&amp;xperte</translation>
    </message>
    <message>
        <source>Strategy - %1</source>
        <translation>Strategie - %1</translation>
    </message>
    <message>
        <source>This game has no chart.</source>
        <translation>Dieses Spiel hat keine Tabelle.</translation>
    </message>
    <message>
        <source>This chart returns %1 %; perfect play returns %2 %.</source>
        <translation>Diese Tabelle zahlt %1 % aus; das beste Spiel %2 %.</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>held</source>
        <translation>gehalten</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Payout</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>, lit</source>
        <translation>, leuchtet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What an amount on the table is (%1, &quot;Cash&quot;), then its value (%2, &quot;$100&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TableController</name>
    <message>
        <source>Saved bet %1 not offered: the bet is %2.</source>
        <translation>Gesicherter Einsatz %1 geht nicht: Einsatz ist %2.</translation>
    </message>
</context>
<context>
    <name>TableWindow</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Change bet amount</source>
        <translation>Einsatz ändern</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Optionsmenü</translation>
    </message>
    <message>
        <source>Your cash</source>
        <translation>Ihr Guthaben</translation>
    </message>
    <message>
        <source>Payout:</source>
        <translation>Gewinn:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Guthaben:</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>The %1 module is not this game&apos;s.</source>
        <translation>Das Modul %1 gehört nicht zu diesem Spiel.</translation>
    </message>
</context>
</TS>
