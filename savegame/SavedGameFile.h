// Backup and restore of the player's cash and stake in "Quintaro.ini" (where: SavedGamePath):
// section "Game", keys "Cash" and "Bet", decimal numbers. The option menu's "Backup Game" and
// "Restore Game" commands run them; a PlatformError they throw ends the command, and what was
// done before it stays done.
#pragma once

#include "game/GameEngine.h"
#include "profile/IniProfile.h"

#include <functional>
#include <string>

// Checks bet menu item 1..4 (the stakes $1, $2, $5, $10); the window provides it.
using CheckBetMenuItem = std::function<void(int betMenuItem)>;

// What the saved game is found by: the file's name, and the directory of the program's
// executable with a slash at its end, which the window sets when it is created.
struct SavedGamePlace {
    static constexpr const char* IniFileName = "Quintaro.ini";
    std::string ExeDir;
};

// Where backup and restore find the file, worked out anew on every call: beside the
// executable (ExeDir followed by the file name) when the player may write to that directory,
// as in a build tree or a copy in the home directory. An installed game sits in a system
// directory that the player cannot write, so there the file lives in the player's data
// directory, QStandardPaths::AppDataLocation (~/.local/share/quintaro with the application
// name "quintaro"), under the same name.
std::string SavedGamePath(const SavedGamePlace& place);

// Writes "Cash" and then "Bet", making the player's data directory first when the file
// lives there. Throws PlatformError "Unable to write to <path>"; when the
// "Cash" write fails, "Bet" is not written. The game itself is not changed.
void SaveINIFile(const GameEngine& game, const SavedGamePlace& place);
void SaveINIFile(const GameEngine& game, IniProfile& profile);

// Reads "Bet" (missing: 1), at most 10 and with no lower limit, checks its bet menu item when
// it has one and makes it the stake (GameEngine::ChangeBet); then reads "Cash" (missing: 100)
// and makes it the cash (GameEngine::RestoreCash). Throws PlatformError
// "'<text>' is not a valid integer value" for a value that is not a number: a bad "Bet"
// changes nothing, a bad "Cash" leaves the new stake in place and the cash as it was.
void ReadINIFile(GameEngine& game, const SavedGamePlace& place,
                 const CheckBetMenuItem& checkBetItem);
void ReadINIFile(GameEngine& game, const CheckBetMenuItem& checkBetItem, const IniProfile& profile);
