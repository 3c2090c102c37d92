#include "SavedGameFile.h"

#include "game/Stakes.h"
#include "profile/IniFile.h"
#include "profile/StrToInt.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* Section = "Game";
constexpr const char* CashKey = "Cash";
constexpr const char* BetKey = "Bet";
constexpr std::int32_t HighestBet = 10;

// The bet menu item of a stake, 1 for the first; 0 for a stake that has none.
int BetMenuItem(std::int32_t bet)
{
    const auto found = std::find(Stakes.begin(), Stakes.end(), bet);
    return found == Stakes.end() ? 0 : int(found - Stakes.begin()) + 1;
}

// The player may write to the directory: the system lets us, and its owner's write
// permission is on. The second test is how the profile layer reads a player's read-only
// mark, which then holds for an administrator too.
bool IsWritableDirectory(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable() && info.permission(QFileDevice::WriteOwner);
}

} // namespace

std::string SavedGamePath(const SavedGamePlace& place)
{
    const std::string besideExecutable = place.ExeDir + SavedGamePlace::IniFileName;
    if (IsWritableDirectory(QString::fromStdString(place.ExeDir)))
        return besideExecutable;
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a home there is no data directory; the backup then reports the executable's.
    if (dataDir.isEmpty())
        return besideExecutable;
    return (dataDir + '/' + SavedGamePlace::IniFileName).toStdString();
}

void SaveINIFile(const GameEngine& game, const SavedGamePlace& place)
{
    const std::string path = SavedGamePath(place);
    // The player's data directory may not exist yet; if it cannot be made, the write below
    // reports the path.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    IniFile file(path);
    SaveINIFile(game, file);
}

void SaveINIFile(const GameEngine& game, IniProfile& profile)
{
    profile.WriteString(Section, CashKey, std::to_string(game.State().cash));
    profile.WriteString(Section, BetKey, std::to_string(game.State().bet));
}

void ReadINIFile(GameEngine& game, const SavedGamePlace& place,
                 const CheckBetMenuItem& checkBetItem)
{
    const IniFile file(SavedGamePath(place));
    ReadINIFile(game, checkBetItem, file);
}

void ReadINIFile(GameEngine& game, const CheckBetMenuItem& checkBetItem, const IniProfile& profile)
{
    const std::int32_t bet = std::min(StrToInt(profile.ReadString(Section, BetKey, "1")), HighestBet);
    if (const int item = BetMenuItem(bet); item != 0 && checkBetItem)
        checkBetItem(item);
    game.ChangeBet(bet);
    game.RestoreCash(StrToInt(profile.ReadString(Section, CashKey, "100")));
}
