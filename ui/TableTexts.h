// The texts that reach the window from code without Qt: the engine's status line, boxes
// and card hints, the hint and the trainer's question of the table's session, and the names
// of the games and their pay rows. They are written in English there; the window shows them
// in the player's language through Qt's translations, and with no translation loaded exactly
// as they came.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// A text the engine or the session hands to the TableView, or the text of a saved game's
// error box (ErrorBoxText). A text with amounts or cards in
// it is translated as its pattern ("Bet: %1"), with the amounts and cards kept as they
// came; a text the window does not know is shown as it is.
QString TranslatedTableText(const std::string& text);

// A pay row's or final hand's name ("Full house", "No win"), as PayTable::RowName gives it.
QString TranslatedHandName(std::string_view name);

// A game's name, as GameVariant::name gives it.
QString TranslatedGameName(std::string_view name);

// One of ProgramTitles' hints or its copyright notice.
QString TranslatedProgramText(const char* text);

// A pay row's caption, "Full house - 10 : 1", with the hand's name translated.
QString PayRowCaption(std::string_view hand, qint64 perCoin);
