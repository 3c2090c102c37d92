// The table's texts in the player's language: the engine's fixed texts, the names of the
// games and their pay rows, and the texts worded here from what the game and the session
// report (the stake, the hint, the saved game's errors; the boxes are worded in BoxTexts).
// With no translation loaded, every text is the program's English, byte for byte.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

class PlatformError;

// One of the engine's fixed texts (game/GameTexts.h: the status line and the cards' hints);
// a text it does not know is shown as it is.
QString TranslatedTableText(const std::string& text);

// The stake label: "Bet: $5".
QString StakeText(qint64 stake);

// The hint on the status line: "Hint: keep 2 cards, expected return $3.26 per $1".
QString HintText(int cardsKept, double perDollar);
// The hint with the Expert chart's line for the deal (empty: discard everything), or where
// perfect play departs from the chart: the longest first, the plain hint last.
QStringList HintTexts(int cardsKept, double perDollar, const QString& chartLine, bool departs);

// The text of a saved game's error box, "Unable to write to /home/player/Quintaro.ini.",
// with one full stop at its end.
QString ErrorText(const PlatformError& error);

// A pay row's or final hand's name ("Full house", "No win"), as PayTable::RowName gives it.
QString TranslatedHandName(std::string_view name);

// A game's name, as GameVariant::name gives it.
QString TranslatedGameName(std::string_view name);

// One of ProgramTitles' hints or its copyright notice.
QString TranslatedProgramText(const char* text);

// A pay row's caption, "Full house - 10 : 1", with the hand's name translated.
QString PayRowCaption(std::string_view hand, qint64 perCoin);
