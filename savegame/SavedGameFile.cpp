#include "SavedGameFile.h"

#include "IniFile.h"
#include "StrToInt.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* Section = "Game";
constexpr const char* CashKey = "Cash";
constexpr const char* BetKey = "Bet";
constexpr std::int32_t HighestBet = 10;

// The bet menu item of a stake, 0 for a stake that has none.
int BetMenuItem(std::int32_t bet)
{
    switch (bet) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 3;
    case 10: return 4;
    default: return 0;
    }
}

} // namespace

std::string SavedGamePath(const GameEngine& game)
{
    return game.ExeDir + GameEngine::IniFileName;
}

void SaveINIFile(const GameEngine& game)
{
    IniFile file(SavedGamePath(game));
    SaveINIFile(game, file);
}

void SaveINIFile(const GameEngine& game, IniProfile& profile)
{
    profile.WriteString(Section, CashKey, std::to_string(game.Cash));
    profile.WriteString(Section, BetKey, std::to_string(game.Bet));
}

void ReadINIFile(GameEngine& game, TableView& table, const CheckBetMenuItem& checkBetItem)
{
    const IniFile file(SavedGamePath(game));
    ReadINIFile(game, table, checkBetItem, file);
}

void ReadINIFile(GameEngine& game, TableView& table, const CheckBetMenuItem& checkBetItem,
                 const IniProfile& profile)
{
    game.Bet = std::min(StrToInt(profile.ReadString(Section, BetKey, "1")), HighestBet);
    if (const int item = BetMenuItem(game.Bet); item != 0 && checkBetItem)
        checkBetItem(item);
    table.SetBetCaption("Bet: $" + std::to_string(game.Bet));

    game.Cash = StrToInt(profile.ReadString(Section, CashKey, "100"));
    table.SetCashCaption(std::to_string(game.Cash));
}
