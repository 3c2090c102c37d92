// Backup and restore of cash and stake: where the file lives, the file they write, what a
// restore changes, and what each failure leaves behind.
#include "FileBytes.h"
#include "profile/IniProfile.h"
#include "profile/PlatformError.h"
#include "savegame/SavedGameFile.h"
#include "tests/EngineFixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

namespace {


// An engine, the place of its saved game (the executable in a temporary directory), and the
// bet menu items a restore checks.
struct SavedGameFixture : EngineFixture {
    QTemporaryDir dir;
    SavedGamePlace place;
    std::vector<int> checkedItems;
    CheckBetMenuItem checkItem = [this](int item) { checkedItems.push_back(item); };

    SavedGameFixture() { place.ExeDir = dir.path().toStdString() + "/"; }
    ~SavedGameFixture() { SetDirWritable(true); }

    QString Path() const { return dir.filePath("Quintaro.ini"); }

    // Turns the owner's write permission of the executable's directory off or on: that marks
    // it read-only for an administrator as well.
    bool SetDirWritable(bool writable) const
    {
        const auto readAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        return QFile::setPermissions(dir.path(), writable ? readAndEnter | QFileDevice::WriteOwner
                                                          : readAndEnter);
    }

    // Runs a command that must fail, and gives its message.
    template <typename Command>
    static QString Failure(Command command)
    {
        try {
            command();
        } catch (const PlatformError& error) {
            return QString::fromStdString(error.Message());
        }
        return "<no error>";
    }
};

// A profile that keeps its values in memory and refuses to write one key.
class RefusingProfile final : public IniProfile {
public:
    explicit RefusingProfile(std::string refusedKey) : refusedKey_(std::move(refusedKey)) {}

    std::vector<std::string> written;

    std::string ReadString(std::string_view, std::string_view, std::string_view defaultValue) const override
    {
        return std::string(defaultValue);
    }
    void WriteString(std::string_view, std::string_view key, std::string_view value) override
    {
        if (key == refusedKey_)
            throw PlatformError::CannotWrite("memory");
        written.push_back(std::string(key) + "=" + std::string(value));
    }

private:
    std::string refusedKey_;
};

const QByteArray SharedFile = "; Saved by hand before the tournament\r\n"
                              "[Window]\r\n"
                              "Left=120\r\n"
                              "\r\n"
                              "[game]\r\n"
                              "; the stake comes first here\r\n"
                              "BET = 2\r\n"
                              "cash=75\n"
                              "Theme=green\r\n"
                              "\r\n"
                              "[Scores]\r\n"
                              "Cash=1000000\r\n";

} // namespace

// The player's data home, the directory above the application's data directory, is a
// temporary directory of the test's own.
class SavedGameTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataHome_;

    QString DataDir() const { return dataHome_.filePath("quintaro"); }

private slots:
    void initTestCase();
    void init();
    void pathFollowsTheExecutablesDirectory_data();
    void pathFollowsTheExecutablesDirectory();
    void lockedExecutableDirectoryKeepsTheGameInTheDataDirectory();
    void backupThenRestoreGivesTheSameCashAndBet();
    void backupKeepsTheRestOfTheFile();
    void restoreTakesTheStoredValues_data();
    void restoreTakesTheStoredValues();
    void restoreStopsAtABadValue_data();
    void restoreStopsAtABadValue();
    void backupRefused_data();
    void backupRefused();
    void backupStopsAtTheFailingWrite();
};

void SavedGameTest::initTestCase()
{
    QVERIFY(dataHome_.isValid());
    QCoreApplication::setApplicationName("quintaro");
    qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), DataDir());
}

void SavedGameTest::init()
{
    QFile::remove(DataDir());
    QVERIFY(QDir(DataDir()).removeRecursively());
}

void SavedGameTest::pathFollowsTheExecutablesDirectory_data()
{
    QTest::addColumn<QString>("exeDir"); // what the executable's directory is
    QTest::addColumn<bool>("beside");    // else in the data directory
    QTest::newRow("writable directory") << "" << true;
    QTest::newRow("no write permission") << "locked" << false;
    QTest::newRow("missing directory") << "gone" << false;
    QTest::newRow("a file, not a directory") << "file" << false;
}

void SavedGameTest::pathFollowsTheExecutablesDirectory()
{
    QFETCH(QString, exeDir);
    QFETCH(bool, beside);
    SavedGameFixture f;
    QString dir = f.dir.path();
    if (exeDir == "locked") {
        QVERIFY(f.SetDirWritable(false));
    } else if (exeDir == "gone") {
        dir = f.dir.filePath("gone");
    } else if (exeDir == "file") {
        dir = f.dir.filePath("file");
        WriteBytes(dir, SharedFile);
    }
    f.place.ExeDir = dir.toStdString() + "/";

    const QString expected = (beside ? dir : DataDir()) + "/Quintaro.ini";
    QCOMPARE(QString::fromStdString(SavedGamePath(f.place)), expected);
}

// An installed game: the backup makes the data directory and writes there, the restore reads
// from there, and a file beside the executable is neither written nor read.
void SavedGameTest::lockedExecutableDirectoryKeepsTheGameInTheDataDirectory()
{
    SavedGameFixture f;
    WriteBytes(f.Path(), "[Game]\r\nCash=999\r\nBet=10\r\n");
    QVERIFY(f.SetDirWritable(false));
    f.Adjust([](GameState& state) {
        state.cash = 250;
        state.bet = 5;
    });

    SaveINIFile(f.engine, f.place);
    QCOMPARE(ReadBytes(DataDir() + "/Quintaro.ini"), QByteArray("[Game]\r\nCash=250\r\nBet=5\r\n"));
    QCOMPARE(ReadBytes(f.Path()), QByteArray("[Game]\r\nCash=999\r\nBet=10\r\n"));

    f.Adjust([](GameState& state) {
        state.cash = 3;
        state.bet = 1;
    });
    ReadINIFile(f.engine, f.place, f.checkItem);
    QCOMPARE(f.engine.State().cash, 250);
    QCOMPARE(f.engine.State().bet, 5);
}

void SavedGameTest::backupThenRestoreGivesTheSameCashAndBet()
{
    SavedGameFixture f;
    const GameState& e = f.engine.State();
    f.Adjust([](GameState& state) {
        state.cash = 250;
        state.bet = 5;
    });
    SaveINIFile(f.engine, f.place);
    QCOMPARE(ReadBytes(f.Path()), QByteArray("[Game]\r\nCash=250\r\nBet=5\r\n"));

    // A hand in play: the restore must leave it alone.
    f.Adjust([](GameState& state) {
        state.cash = 3;
        state.bet = 1;
    });
    f.engine.DealOrDraw();
    f.Adjust([](GameState& state) { state.payout = 40; });
    const auto hand = e.hand;
    const auto deck = f.engine.DeckInUse().Cards();
    const auto deckPos = f.engine.DeckInUse().Position();
    f.table.calls.clear();

    ReadINIFile(f.engine, f.place, f.checkItem);
    QCOMPARE(e.cash, 250);
    QCOMPARE(e.bet, 5);
    QCOMPARE(f.checkedItems, std::vector<int>{3});
    QCOMPARE(f.table.calls, (std::vector<std::string>{"Bet=Bet: $5", "Cash=250"}));
    QVERIFY(e.hand == hand && f.engine.DeckInUse().Cards() == deck);
    QCOMPARE(f.engine.DeckInUse().Position(), deckPos);
    QVERIFY(e.inDraw && e.gameStarted && !e.inDouble && e.held[2]);
    QCOMPARE(e.payout, 40);

    // Restoring again gives the same.
    ReadINIFile(f.engine, f.place, f.checkItem);
    QCOMPARE(f.table.calls.size(), std::size_t{4});
    QCOMPARE(e.cash, 250);
}

void SavedGameTest::backupKeepsTheRestOfTheFile()
{
    SavedGameFixture f;
    WriteBytes(f.Path(), SharedFile);
    f.Adjust([](GameState& state) {
        state.cash = -20;
        state.bet = 10;
    });
    f.table.calls.clear();
    SaveINIFile(f.engine, f.place);

    QByteArray expected = SharedFile;
    expected.replace("BET = 2\r\n", "BET = 10\r\n").replace("cash=75\n", "cash=-20\n");
    QCOMPARE(ReadBytes(f.Path()), expected);
    QCOMPARE(f.engine.State().cash, -20);
    QCOMPARE(f.engine.State().bet, 10);
    QVERIFY(f.table.calls.empty());
}

void SavedGameTest::restoreTakesTheStoredValues_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("item");        // 0: no item checked
    QTest::addColumn<QString>("betLabel");
    QTest::addColumn<int>("cash");
    QTest::addColumn<QString>("cashLabel");

    QTest::newRow("no file") << QByteArray() << 1 << 1 << "Bet: $1" << 100 << "100";
    QTest::newRow("no section") << QByteArray("[Window]\r\nBet=5\r\nCash=7\r\n") << 1 << 1 << "Bet: $1" << 100 << "100";
    QTest::newRow("no keys") << QByteArray("[Game]\r\n") << 1 << 1 << "Bet: $1" << 100 << "100";
    QTest::newRow("no cash key") << QByteArray("[Game]\r\nBet=2\r\n") << 2 << 2 << "Bet: $2" << 100 << "100";
    QTest::newRow("$5") << QByteArray("[Game]\r\nCash=250\r\nBet=5\r\n") << 5 << 3 << "Bet: $5" << 250 << "250";
    QTest::newRow("$10") << QByteArray("[Game]\r\nCash=1\r\nBet=10\r\n") << 10 << 4 << "Bet: $10" << 1 << "1";
    QTest::newRow("25 is clamped to 10") << QByteArray("[Game]\r\nBet=25\r\n") << 10 << 4 << "Bet: $10" << 100 << "100";
    QTest::newRow("highest number is clamped") << QByteArray("[Game]\r\nBet=2147483647\r\n") << 10 << 4 << "Bet: $10" << 100 << "100";
    QTest::newRow("3 has no item") << QByteArray("[Game]\r\nBet=3\r\n") << 3 << 0 << "Bet: $3" << 100 << "100";
    QTest::newRow("0 is taken") << QByteArray("[Game]\r\nBet=0\r\n") << 0 << 0 << "Bet: $0" << 100 << "100";
    QTest::newRow("negative stake and cash") << QByteArray("[Game]\r\nBet=-5\r\nCash=-40\r\n") << -5 << 0 << "Bet: $-5" << -40 << "-40";
    QTest::newRow("lowest numbers") << QByteArray("[Game]\r\nBet=-2147483648\r\nCash=-2147483648\r\n")
                                    << (-2147483647 - 1) << 0 << "Bet: $-2147483648" << (-2147483647 - 1) << "-2147483648";
    QTest::newRow("capitals") << QByteArray("[GAME]\r\nCASH=60\r\nBET=2\r\n") << 2 << 2 << "Bet: $2" << 60 << "60";
    QTest::newRow("hex and blanks") << QByteArray("[Game]\r\nCash = $FF \r\nBet=\t0x0A\r\n") << 10 << 4 << "Bet: $10" << 255 << "255";
    QTest::newRow("shared file") << SharedFile << 2 << 2 << "Bet: $2" << 75 << "75";
}

void SavedGameTest::restoreTakesTheStoredValues()
{
    QFETCH(QByteArray, file);
    QFETCH(int, bet);
    QFETCH(int, item);
    QFETCH(QString, betLabel);
    QFETCH(int, cash);
    QFETCH(QString, cashLabel);

    SavedGameFixture f;
    if (!file.isEmpty())
        WriteBytes(f.Path(), file);
    f.Adjust([](GameState& state) {
        state.bet = 5;
        state.cash = 12;
    });
    f.table.calls.clear();

    ReadINIFile(f.engine, f.place, f.checkItem);
    QCOMPARE(f.engine.State().bet, bet);
    QCOMPARE(f.checkedItems, item == 0 ? std::vector<int>{} : std::vector<int>{item});
    QCOMPARE(f.engine.State().cash, cash);
    QCOMPARE(f.table.calls, (std::vector<std::string>{"Bet=" + betLabel.toStdString(),
                                                       "Cash=" + cashLabel.toStdString()}));
    // A restore never writes the file.
    QCOMPARE(QFileInfo::exists(f.Path()), !file.isEmpty());
}

void SavedGameTest::restoreStopsAtABadValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("bet");       // after the failure; the stake before was 5, the cash 12
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("calls");

    const QStringList nothing;
    QTest::newRow("letters for the stake") << QByteArray("[Game]\r\nBet=abc\r\nCash=777\r\n")
                                           << "'abc' is not a valid integer value" << 5 << 0 << nothing;
    QTest::newRow("empty stake") << QByteArray("[Game]\r\nCash=777\r\nBet=\r\n")
                                 << "'' is not a valid integer value" << 5 << 0 << nothing;
    QTest::newRow("stake above the range") << QByteArray("[Game]\r\nBet=2147483648\r\n")
                                           << "'2147483648' is not a valid integer value" << 5 << 0 << nothing;
    QTest::newRow("stake with a word") << QByteArray("[Game]\r\nBet = 2 dollars \r\n")
                                       << "'2 dollars' is not a valid integer value" << 5 << 0 << nothing;
    QTest::newRow("signed hex stake") << QByteArray("[Game]\r\nBet=-$1\r\n")
                                      << "'-$1' is not a valid integer value" << 5 << 0 << nothing;
    QTest::newRow("bad cash keeps the new stake") << QByteArray("[Game]\r\nCash=1e3\r\nBet=2\r\n")
                                                  << "'1e3' is not a valid integer value" << 2 << 2
                                                  << QStringList{"Bet=Bet: $2"};
    QTest::newRow("empty cash after an odd stake") << QByteArray("[Game]\r\nCash=\r\nBet=3\r\n")
                                                   << "'' is not a valid integer value" << 3 << 0
                                                   << QStringList{"Bet=Bet: $3"};
    QTest::newRow("cash below the range") << QByteArray("[Game]\r\nCash=-2147483649\r\nBet=25\r\n")
                                          << "'-2147483649' is not a valid integer value" << 10 << 4
                                          << QStringList{"Bet=Bet: $10"};
}

void SavedGameTest::restoreStopsAtABadValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(int, bet);
    QFETCH(int, item);
    QFETCH(QStringList, calls);

    SavedGameFixture f;
    WriteBytes(f.Path(), file);
    f.Adjust([](GameState& state) {
        state.bet = 5;
        state.cash = 12;
    });
    f.table.calls.clear();

    QCOMPARE(f.Failure([&] { ReadINIFile(f.engine, f.place, f.checkItem); }), message);
    QCOMPARE(f.engine.State().bet, bet);
    QCOMPARE(f.checkedItems, item == 0 ? std::vector<int>{} : std::vector<int>{item});
    QCOMPARE(f.engine.State().cash, 12);
    std::vector<std::string> expected;
    for (const QString& call : calls)
        expected.push_back(call.toStdString());
    QCOMPARE(f.table.calls, expected);
    QCOMPARE(ReadBytes(f.Path()), file);
}

void SavedGameTest::backupRefused_data()
{
    QTest::addColumn<bool>("readOnlyFile"); // else the data directory cannot be made
    QTest::newRow("read-only file beside the executable") << true;
    QTest::newRow("data directory cannot be made") << false;
}

void SavedGameTest::backupRefused()
{
    QFETCH(bool, readOnlyFile);
    SavedGameFixture f;
    QString watched = f.Path();
    if (readOnlyFile) {
        WriteBytes(f.Path(), SharedFile);
        QVERIFY(QFile::setPermissions(f.Path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else {
        // The executable's directory is a file, and so is the place of the data directory.
        watched = f.dir.filePath("Games");
        WriteBytes(watched, SharedFile);
        f.place.ExeDir = watched.toStdString() + "/";
        WriteBytes(DataDir(), SharedFile);
    }
    f.Adjust([](GameState& state) {
        state.cash = 250;
        state.bet = 2;
    });
    f.table.calls.clear();

    const QString path = readOnlyFile ? f.Path() : DataDir() + "/Quintaro.ini";
    QCOMPARE(f.Failure([&] { SaveINIFile(f.engine, f.place); }), "Unable to write to " + path);
    QCOMPARE(ReadBytes(watched), SharedFile);
    if (!readOnlyFile)
        QCOMPARE(ReadBytes(DataDir()), SharedFile);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    QCOMPARE(f.engine.State().cash, 250);
    QCOMPARE(f.engine.State().bet, 2);
    QVERIFY(f.table.calls.empty());
}

void SavedGameTest::backupStopsAtTheFailingWrite()
{
    EngineFixture f;
    f.Adjust([](GameState& state) {
        state.cash = 250;
        state.bet = 2;
    });

    RefusingProfile refusesCash("Cash");
    QVERIFY_THROWS_EXCEPTION(PlatformError, SaveINIFile(f.engine, refusesCash));
    QVERIFY(refusesCash.written.empty());

    RefusingProfile refusesBet("Bet");
    QVERIFY_THROWS_EXCEPTION(PlatformError, SaveINIFile(f.engine, refusesBet));
    QCOMPARE(refusesBet.written, std::vector<std::string>{"Cash=250"});
}

QTEST_GUILESS_MAIN(SavedGameTest)
#include "tst_SavedGame.moc"
