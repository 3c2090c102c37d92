<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CardView</name>
    <message>
        <source>No card</source>
        <extracomment>A screen reader&apos;s name for a card&apos;s place on the table before any card is dealt.</extracomment>
        <translation>Aucune carte</translation>
    </message>
    <message>
        <source>Face down</source>
        <extracomment>A screen reader&apos;s name for a card that shows its back.</extracomment>
        <translation>Face cachée</translation>
    </message>
</context>
<context>
    <name>ChartLines</name>
    <message>
        <source>No joker</source>
        <translation>Sans joker</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>No deuce</source>
        <translation>Aucun deux</translation>
    </message>
    <message>
        <source>One deuce</source>
        <translation>Un deux</translation>
    </message>
    <message>
        <source>Two deuces</source>
        <translation>Deux deux</translation>
    </message>
    <message>
        <source>Three deuces</source>
        <translation>Trois deux</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Quatre deux</translation>
    </message>
    <message>
        <source>Any pair</source>
        <translation>Une paire</translation>
    </message>
    <message>
        <source>High pair</source>
        <translation>Paire haute</translation>
    </message>
    <message>
        <source>Low pair</source>
        <translation>Paire basse</translation>
    </message>
    <message>
        <source>Pair of %1</source>
        <translation>Paire (%1)</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>Brelan de %1</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>Carré de %1</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>%1 suited, another card of the suit thrown</source>
        <translation>%1 assortis, une autre carte de la couleur jetée</translation>
    </message>
    <message>
        <source>%1 suited, no other card of the suit</source>
        <translation>%1 assortis, aucune autre carte de la couleur</translation>
    </message>
    <message>
        <source>%1 suited</source>
        <translation>%1 assortis</translation>
    </message>
    <message>
        <source>%1 to a royal flush, another card of the suit thrown</source>
        <translation>%1 pour une quinte royale, une autre carte de la couleur jetée</translation>
    </message>
    <message>
        <source>%1 to a royal flush, no other card of the suit</source>
        <translation>%1 pour une quinte royale, aucune autre carte de la couleur</translation>
    </message>
    <message>
        <source>%1 to a royal flush with 1 high card</source>
        <translation>%1 pour une quinte royale avec 1 carte haute</translation>
    </message>
    <message>
        <source>%1 to a royal flush with %2 high cards</source>
        <translation>%1 pour une quinte royale avec %2 cartes hautes</translation>
    </message>
    <message>
        <source>%1 to a royal flush</source>
        <translation>%1 pour une quinte royale</translation>
    </message>
    <message>
        <source>%1 to an outside straight flush</source>
        <translation>%1 pour une quinte flush ouverte</translation>
    </message>
    <message>
        <source>%1 to an inside straight flush</source>
        <translation>%1 pour une quinte flush ventrale</translation>
    </message>
    <message>
        <source>%1 to a straight flush, no more gaps than high cards</source>
        <translation>%1 pour une quinte flush, pas plus de trous que de cartes hautes</translation>
    </message>
    <message>
        <source>%1 to a straight flush with 1 high card and 1 gap</source>
        <translation>%1 pour une quinte flush avec 1 carte haute et 1 trou</translation>
    </message>
    <message>
        <source>%1 to a straight flush with 1 high card and %3 gaps</source>
        <translation>%1 pour une quinte flush avec 1 carte haute et %3 trous</translation>
    </message>
    <message>
        <source>%1 to a straight flush with %2 high cards and 1 gap</source>
        <translation>%1 pour une quinte flush avec %2 cartes hautes et 1 trou</translation>
    </message>
    <message>
        <source>%1 to a straight flush with %2 high cards and %3 gaps</source>
        <translation>%1 pour une quinte flush avec %2 cartes hautes et %3 trous</translation>
    </message>
    <message>
        <source>%1 to a straight flush with 1 high card</source>
        <translation>%1 pour une quinte flush avec 1 carte haute</translation>
    </message>
    <message>
        <source>%1 to a straight flush with %2 high cards</source>
        <translation>%1 pour une quinte flush avec %2 cartes hautes</translation>
    </message>
    <message>
        <source>%1 to a straight flush with 1 gap</source>
        <translation>%1 pour une quinte flush avec 1 trou</translation>
    </message>
    <message>
        <source>%1 to a straight flush with %2 gaps</source>
        <translation>%1 pour une quinte flush avec %2 trous</translation>
    </message>
    <message>
        <source>%1 to a straight flush</source>
        <translation>%1 pour une quinte flush</translation>
    </message>
    <message>
        <source>%1 to a flush with 1 high card</source>
        <translation>%1 pour une couleur avec 1 carte haute</translation>
    </message>
    <message>
        <source>%1 to a flush with %2 high cards</source>
        <translation>%1 pour une couleur avec %2 cartes hautes</translation>
    </message>
    <message>
        <source>%1 to a flush</source>
        <translation>%1 pour une couleur</translation>
    </message>
    <message>
        <source>%1 to a straight with 1 gap</source>
        <translation>%1 pour une quinte avec 1 trou</translation>
    </message>
    <message>
        <source>%1 to a straight with %2 gaps</source>
        <translation>%1 pour une quinte avec %2 trous</translation>
    </message>
    <message>
        <source>%1 to an outside straight</source>
        <translation>%1 pour une quinte ouverte</translation>
    </message>
    <message>
        <source>%1 to an outside straight with 1 high card</source>
        <translation>%1 pour une quinte ouverte avec 1 carte haute</translation>
    </message>
    <message>
        <source>%1 to an outside straight with %2 high cards</source>
        <translation>%1 pour une quinte ouverte avec %2 cartes hautes</translation>
    </message>
    <message>
        <source>%1 to an inside straight</source>
        <translation>%1 pour une quinte ventrale</translation>
    </message>
    <message>
        <source>%1 to an inside straight with 1 high card</source>
        <translation>%1 pour une quinte ventrale avec 1 carte haute</translation>
    </message>
    <message>
        <source>%1 to an inside straight with %2 high cards</source>
        <translation>%1 pour une quinte ventrale avec %2 cartes hautes</translation>
    </message>
    <message>
        <source>%1 to a straight</source>
        <translation>%1 pour une quinte</translation>
    </message>
    <message>
        <source>%1 to a straight with 1 high card</source>
        <translation>%1 pour une quinte avec 1 carte haute</translation>
    </message>
    <message>
        <source>%1 to a straight with %2 high cards</source>
        <translation>%1 pour une quinte avec %2 cartes hautes</translation>
    </message>
    <message>
        <source>%1 alone, another card of its suit thrown</source>
        <translation>%1 seul, une autre carte de sa couleur jetée</translation>
    </message>
    <message>
        <source>%1 alone, no other card of its suit</source>
        <translation>%1 seul, aucune autre carte de sa couleur</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 seul</translation>
    </message>
    <message>
        <source>%1 unsuited</source>
        <translation>%1 dépareillés</translation>
    </message>
    <message>
        <source>One high card</source>
        <translation>Une carte haute</translation>
    </message>
    <message>
        <source>%1 suited high cards</source>
        <translation>%1 cartes hautes assorties</translation>
    </message>
    <message>
        <source>%1 unsuited high cards</source>
        <translation>%1 cartes hautes dépareillées</translation>
    </message>
    <message>
        <source>%1 high cards</source>
        <translation>%1 cartes hautes</translation>
    </message>
    <message>
        <source>%1 or better</source>
        <translation>%1 ou mieux</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>The joker alone</source>
        <translation>Le joker seul</translation>
    </message>
    <message>
        <source>The deuce alone</source>
        <translation>Le deux seul</translation>
    </message>
    <message>
        <source>The deuces alone</source>
        <translation>Les deux seuls</translation>
    </message>
    <message>
        <source>%1 to a straight flush, the cards in a row from %2 up</source>
        <translation>%1 pour une quinte flush, les cartes qui se suivent à partir du %2</translation>
    </message>
    <message>
        <source>%1 to a straight flush, the cards in a row</source>
        <translation>%1 pour une quinte flush, les cartes qui se suivent</translation>
    </message>
    <message>
        <source>%1 to a straight flush from %2 up</source>
        <translation>%1 pour une quinte flush à partir du %2</translation>
    </message>
    <message>
        <source>Any paying hand</source>
        <translation>Toute main gagnante</translation>
    </message>
    <message>
        <source>, a card for the straight thrown</source>
        <translation>, une carte pour la quinte jetée</translation>
    </message>
    <message>
        <source>, no card for the straight thrown</source>
        <translation>, aucune carte pour la quinte jetée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a wild-card group and its line</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 to a royal flush with the ace and the 10, another card of the suit thrown</source>
        <translation>%1 pour une quinte royale avec l&apos;as et le 10, une autre carte de la couleur jetée</translation>
    </message>
    <message>
        <source>%1 to a royal flush with the ace and the 10, no other card of the suit</source>
        <translation>%1 pour une quinte royale avec l&apos;as et le 10, aucune autre carte de la couleur</translation>
    </message>
    <message>
        <source>%1 to a royal flush with the ace and the 10</source>
        <translation>%1 pour une quinte royale avec l&apos;as et le 10</translation>
    </message>
    <message>
        <source>%1 to an outside straight from %2 up</source>
        <translation>%1 pour une quinte ouverte à partir du %2</translation>
    </message>
    <message>
        <source>%1 to an inside straight from %2 up</source>
        <translation>%1 pour une quinte ventrale à partir du %2</translation>
    </message>
    <message>
        <source>%1 to a straight from %2 up</source>
        <translation>%1 pour une quinte à partir du %2</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <translation>R</translation>
    </message>
    <message>
        <source>aces</source>
        <translation>as</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6s</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7s</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8s</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9s</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10</translation>
    </message>
    <message>
        <source>jacks</source>
        <translation>valets</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>dames</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>rois</translation>
    </message>
    <message>
        <source>2s-4s</source>
        <translation>2 à 4</translation>
    </message>
    <message>
        <source>5s-Ks</source>
        <translation>5 aux rois</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>&amp;1 - Beach</source>
        <translation>&amp;1 - Plage</translation>
    </message>
    <message>
        <source>&amp;2 - Castle</source>
        <translation>&amp;2 - Château</translation>
    </message>
    <message>
        <source>&amp;3 - Fishes1</source>
        <translation>&amp;3 - Poissons 1</translation>
    </message>
    <message>
        <source>&amp;4 - Fishes2</source>
        <translation>&amp;4 - Poissons 2</translation>
    </message>
    <message>
        <source>&amp;5 - Hand</source>
        <translation>&amp;5 - Main</translation>
    </message>
    <message>
        <source>&amp;6 - Leaves1</source>
        <translation>&amp;6 - Feuilles 1</translation>
    </message>
    <message>
        <source>&amp;7 - Leaves2</source>
        <translation>&amp;7 - Feuilles 2</translation>
    </message>
    <message>
        <source>&amp;8 - Music</source>
        <translation>&amp;8 - Musique</translation>
    </message>
    <message>
        <source>&amp;9 - Rhombus</source>
        <translation>&amp;9 - Losange</translation>
    </message>
    <message>
        <source>&amp;0 - Default</source>
        <translation>&amp;0 - Par défaut</translation>
    </message>
    <message>
        <source>&amp;A - Robot</source>
        <translation>&amp;A - Robot</translation>
    </message>
    <message>
        <source>&amp;B - Roses</source>
        <translation>&amp;B - Roses</translation>
    </message>
    <message>
        <source>&amp;C - Shell</source>
        <translation>&amp;C - Coquillage</translation>
    </message>
    <message>
        <source>&amp;D - Standard1</source>
        <translation>&amp;D - Classique 1</translation>
    </message>
    <message>
        <source>&amp;E - Standard2</source>
        <translation>&amp;E - Classique 2</translation>
    </message>
    <message>
        <source>&amp;F - Standard3</source>
        <translation>&amp;F - Classique 3</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Restore Game... </source>
        <translation>&amp;Reprendre la partie... </translation>
    </message>
    <message>
        <source>Load Old Game</source>
        <translation>Charger la partie sauvegardée</translation>
    </message>
    <message>
        <source>&amp;Backup Game</source>
        <translation>&amp;Sauvegarder la partie</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Sauvegarder la partie</translation>
    </message>
    <message>
        <source>&amp;Deck Picture</source>
        <translation>&amp;Dos des cartes</translation>
    </message>
    <message>
        <source>Change Deck Back Picture</source>
        <translation>Changer l&apos;image du dos des cartes</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Choose the game dealt</source>
        <translation>Choisir le jeu distribué</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help Menu</source>
        <translation>Menu d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire (en anglais)</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos de Quintaro...</translation>
    </message>
    <message>
        <source>&amp;Trainer</source>
        <translation>&amp;Entraîneur</translation>
    </message>
    <message>
        <source>Question a hold worth less than the best before the draw</source>
        <translation>Avant le tirage, signaler une garde qui vaut moins que la meilleure</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>This session&apos;s and all your play&apos;s figures</source>
        <translation>Les chiffres de cette session et de toutes vos parties</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>The strategy charts of the game dealt</source>
        <translation>Les tableaux de stratégie du jeu donné</translation>
    </message>
    <message>
        <source>Str&amp;ategy...</source>
        <translation>Stratég&amp;ie...</translation>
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
        <translation>Mise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sorry... but you don&apos;t have %1.<byte value="xd"/><byte value="xd"/>Change your bet, then try again.</source>
        <translation>Désolé... mais vous n&apos;avez pas %1.<byte value="xd"/><byte value="xd"/>Changez votre mise, puis réessayez.</translation>
    </message>
    <message>
        <source>Current Payout: %1<byte value="xd"/><byte value="xd"/>Would you like to double it?</source>
        <translation>Gain actuel&#xa0;: %1<byte value="xd"/><byte value="xd"/>Voulez-vous jouer double ou rien&#xa0;?</translation>
    </message>
    <message>
        <source>Hint: keep 1 card, expected return %1 per $1</source>
        <translation>Conseil&#xa0;: garder 1 carte, espérance %1 par 1&#xa0;$</translation>
    </message>
    <message numerus="yes">
        <source>Hint: keep %n cards, expected return %1 per $1</source>
        <translation>
            <numerusform>Conseil&#xa0;: garder %n cartes, espérance %1 par 1&#xa0;$</numerusform>
            <numerusform>Conseil&#xa0;: garder %n cartes, espérance %1 par 1&#xa0;$</numerusform>
        </translation>
    </message>
    <message>
        <source>Your hold is worth %1 per $1.<byte value="xd"/>The best hold keeps %2: %3 per $1.<byte value="xd"/>This hold gives away %4 at your %5 stake.<byte value="xd"/><byte value="xd"/>Draw anyway?</source>
        <translation>Votre garde vaut %1 par 1&#xa0;$.<byte value="xd"/>La meilleure garde conserve %2&#xa0;: %3 par 1&#xa0;$.<byte value="xd"/>Cette garde vous coûte %4 à votre mise de %5.<byte value="xd"/><byte value="xd"/>Tirer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Click on the deck to deal.</source>
        <translation>Cliquez sur le paquet pour distribuer.</translation>
    </message>
    <message>
        <source>Click on the deck to change.</source>
        <translation>Cliquez sur le paquet pour tirer.</translation>
    </message>
    <message>
        <source>Choose one of the four unturned cards.</source>
        <translation>Choisissez une des quatre cartes cachées.</translation>
    </message>
    <message>
        <source>Sorry... but you don&apos;t have any money left.<byte value="xd"/>Thank you for coming out.<byte value="xd"/><byte value="xd"/>Do you want to start a new game?</source>
        <translation>Désolé... mais vous n&apos;avez plus d&apos;argent.<byte value="xd"/>Merci de votre visite.<byte value="xd"/><byte value="xd"/>Voulez-vous commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry... You Lost!</source>
        <translation>Désolé... Vous avez perdu&#xa0;!</translation>
    </message>
    <message>
        <source>First Card</source>
        <translation>Première carte</translation>
    </message>
    <message>
        <source>Second Card</source>
        <translation>Deuxième carte</translation>
    </message>
    <message>
        <source>Third Card</source>
        <translation>Troisième carte</translation>
    </message>
    <message>
        <source>Fourth Card</source>
        <translation>Quatrième carte</translation>
    </message>
    <message>
        <source>Fifth Card</source>
        <translation>Cinquième carte</translation>
    </message>
    <message>
        <source>Dealer&apos;s Card</source>
        <translation>Carte du donneur</translation>
    </message>
    <message>
        <source>Hint: keep no cards, expected return %1 per $1</source>
        <translation>Conseil&#xa0;: tout jeter, espérance %1 par 1&#xa0;$</translation>
    </message>
    <message>
        <source>Your hold is worth %1 per $1.<byte value="xd"/>The best hold keeps no cards: %2 per $1.<byte value="xd"/>This hold gives away %3 at your %4 stake.<byte value="xd"/><byte value="xd"/>Draw anyway?</source>
        <translation>Votre garde vaut %1 par 1&#xa0;$.<byte value="xd"/>Le mieux est de tout jeter&#xa0;: %2 par 1&#xa0;$.<byte value="xd"/>Cette garde vous coûte %3 à votre mise de %4.<byte value="xd"/><byte value="xd"/>Tirer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Impossible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide.</translation>
    </message>
    <message>
        <source>Your hold fits no line of the chart.</source>
        <translation>Vos cartes gardées ne correspondent à aucune ligne du tableau.</translation>
    </message>
    <message>
        <source>Your hold: %1.</source>
        <translation>Vos cartes gardées : %1.</translation>
    </message>
    <message>
        <source>The chart: discard everything.</source>
        <translation>Le tableau : tout jeter.</translation>
    </message>
    <message>
        <source>The chart says the same; perfect play departs from it here.</source>
        <translation>Le tableau dit de même ; le jeu parfait s&apos;en écarte ici.</translation>
    </message>
    <message>
        <source>The chart: %1 comes first.</source>
        <translation>Le tableau : %1 passe avant.</translation>
    </message>
    <message>
        <source>discard everything</source>
        <translation>tout jeter</translation>
    </message>
    <message>
        <source>perfect play departs from the chart (%1)</source>
        <translation>le jeu parfait s&apos;écarte du tableau (%1)</translation>
    </message>
    <message>
        <source>chart: %1</source>
        <translation>tableau : %1</translation>
    </message>
    <message>
        <source>Hint: %1, %2 per $1</source>
        <translation>Conseil&#xa0;: %1, %2 par 1&#xa0;$</translation>
    </message>
</context>
<context>
    <name>HandNames</name>
    <message>
        <source>Royal flush</source>
        <translation>Quinte royale</translation>
    </message>
    <message>
        <source>Four deuces</source>
        <translation>Carré de 2</translation>
    </message>
    <message>
        <source>Wild royal flush</source>
        <translation>Quinte royale sauvage</translation>
    </message>
    <message>
        <source>Five of a kind</source>
        <translation>Cinq identiques</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four aces + 2-4</source>
        <translation>Carré d&apos;as + 2-4</translation>
    </message>
    <message>
        <source>Four 2s-4s + A-4</source>
        <translation>Carré de 2-4 + A-4</translation>
    </message>
    <message>
        <source>Four aces</source>
        <translation>Carré d&apos;as</translation>
    </message>
    <message>
        <source>Four 2s-4s</source>
        <translation>Carré de 2-4</translation>
    </message>
    <message>
        <source>Four 5s-Ks</source>
        <translation>Carré de 5-K</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>Jacks or better</source>
        <translation>Valets ou mieux</translation>
    </message>
    <message>
        <source>Kings or better</source>
        <translation>Rois ou mieux</translation>
    </message>
    <message>
        <source>Natural royal flush</source>
        <translation>Quinte royale naturelle</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Aucun gain</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Cannot find the help file &quot;%1&quot;.

It was looked for in:
%2</source>
        <translation>Impossible de trouver le fichier d&apos;aide «&#xa0;%1&#xa0;».

Il a été cherché dans&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Cannot open the help file &quot;%1&quot;:
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide «&#xa0;%1&#xa0;»&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide (en anglais)</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>Dans cette page</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on this page.</source>
        <translation>«&#xa0;%1&#xa0;» ne figure pas sur cette page.</translation>
    </message>
    <message>
        <source>Quintaro Help</source>
        <translation>Aide de Quintaro (en anglais)</translation>
    </message>
</context>
<context>
    <name>ProgramTitles</name>
    <message>
        <source>About Quintaro 2.0</source>
        <translation>À propos de Quintaro 2.0</translation>
    </message>
    <message>
        <source>Exit Quintaro 2.0</source>
        <translation>Quitter Quintaro 2.0</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Quintaro developers</source>
        <translation>Copyright © 2026 les développeurs de Quintaro</translation>
    </message>
</context>
<context>
    <name>RuntimeModule</name>
    <message>
        <source>The %1 module did not load: %2</source>
        <translation>Le module %1 n&apos;a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>The %1 module is not installed.</source>
        <translation>Le module %1 n&apos;est pas installé.</translation>
    </message>
</context>
<context>
    <name>SpokenCardName</name>
    <message>
        <source>Ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 is its value (&quot;Ace&quot;, &quot;Ten&quot;), %2 its suit (&quot;spades&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Chart of the cash and the value given away after each hand</source>
        <translation>Courbe du crédit et de la valeur perdue après chaque main</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Valeur perdue</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>No hand played in this session yet.</source>
        <translation>Aucune main jouée dans cette session.</translation>
    </message>
    <message>
        <source>Cash after each of %1: first %2, last %3, highest %4, lowest %5. Value given away so far: $%6.</source>
        <translation>Crédit après chacune de %1&#xa0;: premier %2, dernier %3, plus haut %4, plus bas %5. Valeur perdue jusqu&apos;ici&#xa0;: $%6.</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 main</translation>
    </message>
    <message>
        <source>%1 hands</source>
        <translation>%1 mains</translation>
    </message>
</context>
<context>
    <name>StatisticsStore</name>
    <message>
        <source>Statistics were written by a later version of Quintaro.</source>
        <translation>Statistiques écrites par une version plus récente.</translation>
    </message>
    <message>
        <source>The lifetime figures are not being saved: the statistics file cannot be written in %1.</source>
        <translation>Les chiffres globaux ne sont pas enregistrés&#xa0;: le fichier de statistiques ne peut pas être écrit dans %1.</translation>
    </message>
    <message>
        <source>The lifetime figures are not being kept: the statistics file was written by a later version of Quintaro.</source>
        <translation>Les chiffres globaux ne sont pas tenus&#xa0;: le fichier de statistiques a été écrit par une version plus récente de Quintaro.</translation>
    </message>
    <message>
        <source>The lifetime figures are not being kept: the statistics file cannot be read.</source>
        <translation>Les chiffres globaux ne sont pas tenus&#xa0;: le fichier de statistiques est illisible.</translation>
    </message>
    <message>
        <source>Damaged statistics kept as %1.</source>
        <translation>Statistiques abîmées gardées sous %1.</translation>
    </message>
    <message>
        <source>Statistics file unreadable; figures not kept.</source>
        <translation>Statistiques illisibles&#xa0;; chiffres non tenus.</translation>
    </message>
    <message>
        <source>The statistics cannot be saved in %1.</source>
        <translation>Statistiques non enregistrables dans %1.</translation>
    </message>
</context>
<context>
    <name>StatisticsTableModel</name>
    <message>
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>this session</source>
        <translation>cette session</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Au total</translation>
    </message>
    <message>
        <source>lifetime</source>
        <translation>au total</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Jeu optimal</translation>
    </message>
    <message>
        <source>best play</source>
        <translation>jeu optimal</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Mains jouées</translation>
    </message>
    <message>
        <source>Staked</source>
        <translation>Misé</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Taux de retour</translation>
    </message>
    <message>
        <source>Double-ups offered</source>
        <translation>Doubles proposés</translation>
    </message>
    <message>
        <source>Double-ups taken</source>
        <translation>Doubles joués</translation>
    </message>
    <message>
        <source>Double-ups won</source>
        <translation>Doubles gagnés</translation>
    </message>
    <message>
        <source>Double-ups lost</source>
        <translation>Doubles perdus</translation>
    </message>
    <message>
        <source>Double-ups&apos; net</source>
        <translation>Net des doubles</translation>
    </message>
    <message>
        <source>Best holds</source>
        <translation>Meilleures gardes</translation>
    </message>
    <message>
        <source>Other holds</source>
        <translation>Autres gardes</translation>
    </message>
    <message>
        <source>Value given away</source>
        <translation>Valeur perdue</translation>
    </message>
    <message>
        <source>Costliest hold&apos;s deal</source>
        <translation>Garde la plus chère&#xa0;: donne</translation>
    </message>
    <message>
        <source>   kept</source>
        <translation>   gardé</translation>
    </message>
    <message>
        <source>Costliest hold: kept</source>
        <translation>Garde la plus chère&#xa0;: gardé</translation>
    </message>
    <message>
        <source>   best hold</source>
        <translation>   meilleure garde</translation>
    </message>
    <message>
        <source>Costliest hold: best hold</source>
        <translation>Garde la plus chère&#xa0;: meilleure garde</translation>
    </message>
    <message>
        <source>   cost</source>
        <translation>   coût</translation>
    </message>
    <message>
        <source>Costliest hold: cost</source>
        <translation>Garde la plus chère&#xa0;: coût</translation>
    </message>
    <message>
        <source>Biggest payout</source>
        <translation>Plus gros gain</translation>
    </message>
    <message>
        <source>Best final hand</source>
        <translation>Meilleure main finale</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A cell as a screen reader says it: its row (%1, &quot;Hands played&quot;), its column (%2, &quot;this session&quot;), then its figure (%3).</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Reset Lifetime...</source>
        <translation>&amp;Remettre le total à zéro...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistiques - %1</translation>
    </message>
    <message>
        <source>Reset the lifetime statistics?<byte value="xd"/><byte value="xd"/>The figures of all your play so far start again from zero.</source>
        <translation>Remettre à zéro les statistiques globales&#xa0;?<byte value="xd"/><byte value="xd"/>Les chiffres de toutes vos parties jusqu&apos;ici repartent de zéro.</translation>
    </message>
    <message>
        <source>Reset the lifetime statistics of %1?<byte value="xd"/><byte value="xd"/>The figures of all your play of %1 so far start again from zero; those of the other games stay.</source>
        <translation>Remettre à zéro les statistiques globales de %1&#xa0;?<byte value="xd"/><byte value="xd"/>Les chiffres de toutes vos parties de %1 jusqu&apos;ici repartent de zéro&#xa0;; ceux des autres jeux restent.</translation>
    </message>
    <message>
        <source>%1 Statistics - %2</source>
        <translation>Statistiques de %1 - %2</translation>
    </message>
</context>
<context>
    <name>StrategyChartModel</name>
    <message>
        <source>Anything else: discard everything</source>
        <translation>Tout le reste : tout jeter</translation>
    </message>
    <message>
        <source>%1: decides %2 of the deals, keeps a hold worth %3 per unit, gives away %4 per hand</source>
        <translation>%1 : décide %2 des donnes, garde des cartes valant %3 par unité, cède %4 par main</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Decides</source>
        <translation>Décide</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Gives away</source>
        <translation>Cède</translation>
    </message>
</context>
<context>
    <name>StrategyWindow</name>
    <message>
        <source>Read the chart from the top: hold the cards of the first line your five cards fit and draw the rest; where no line fits, draw five new cards. Where two holds fit one line, keep the lower cards.</source>
        <translation>Lisez le tableau depuis le haut : gardez les cartes de la première ligne à laquelle vos cinq cartes correspondent et tirez le reste ; si aucune ligne ne correspond, tirez cinq nouvelles cartes. Si deux choix correspondent à une ligne, gardez les cartes les plus basses.</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermédiaire</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>Strategy - %1</source>
        <translation>Stratégie - %1</translation>
    </message>
    <message>
        <source>This game has no chart.</source>
        <translation>Ce jeu n&apos;a pas de tableau.</translation>
    </message>
    <message>
        <source>This chart returns %1 %; perfect play returns %2 %.</source>
        <translation>Ce tableau rapporte %1 % ; le jeu parfait %2 %.</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>held</source>
        <translation>gardée</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Payout</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>, lit</source>
        <translation>, allumée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What an amount on the table is (%1, &quot;Cash&quot;), then its value (%2, &quot;$100&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TableController</name>
    <message>
        <source>Saved bet %1 not offered: the bet is %2.</source>
        <translation>Mise sauvegardée %1 non proposée&#xa0;: mise de %2.</translation>
    </message>
</context>
<context>
    <name>TableWindow</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Change bet amount</source>
        <translation>Changer la mise</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Menu d&apos;options</translation>
    </message>
    <message>
        <source>Your cash</source>
        <translation>Votre crédit</translation>
    </message>
    <message>
        <source>Payout:</source>
        <translation>Gain&#xa0;:</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Crédit&#xa0;:</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>The %1 module is not this game&apos;s.</source>
        <translation>Le module %1 n&apos;est pas celui de ce jeu.</translation>
    </message>
</context>
</TS>
