// The statistics file shared by copies of the game that run at once: every hand of every
// copy kept in the figures of its game, a Reset of a game in one copy not undone by another
// and leaving the other games' figures, each copy's change of a setting kept, a stale lock of
// a killed copy taken over and a live one waited for off the player's thread, the changes
// made during a save kept in their order, a later version's file never changed, and damaged
// files set aside one after another, each kept.
#include "stats/StatisticsStore.h"

#include <QProcess>
#include <QtTest>

#include <map>

Q_DECLARE_METATYPE(PlayerPreferences)

namespace {
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The n-th hand of a test's play: stakes, final hands and holds all differ, and the costs
// are sums of halves, exact in any order of adding.
PlayedHand NthHand(int n)
{
    PlayedHand hand;
    hand.stake = 1 + n % 4;
    hand.category = n % 10;
    hand.collected = hand.category == 0 ? 0 : hand.stake * (11 - hand.category);
    hand.doubleUpsOffered = hand.category == 0 ? 0 : 1;
    hand.doubleUpsTaken = n % 3 == 0 ? hand.doubleUpsOffered : 0;
    hand.hold = {{1 + n % 52, 2, 3, 4, 5}, 0b11111, 0b00111, n % 3 == 1 ? 0.5 * n : 0.0};
    return hand;
}

GameFigures FiguresInFile(const QString& path)
{
    return StatisticsFile(path).Read().statistics.lifetime;
}

std::int64_t ClassicHandsInFile(const QString& path)
{
    const GameFigures figures = FiguresInFile(path);
    const auto classic = figures.find("quintaro");
    return classic == figures.end() ? 0 : classic->second.hands;
}

// The games of the steps below by their letters.
const std::map<QChar, std::string> GamesByLetter = {
    {'d', "deuces-wild"}, {'j', "joker-poker"}, {'b', "double-double-bonus-9-6"}};

QStringList FilesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}
} // namespace

class StatisticsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void copiesPlayingInTurnKeepEveryHand_data();
    void copiesPlayingInTurnKeepEveryHand();
    void staleLockOfAKilledCopyIsTakenOver();
    void liveLockIsWaitedFor();
    void changesDuringASaveFollowIt_data();
    void changesDuringASaveFollowIt();
    void laterVersionFileIsLeftUntouched();
    void damagedFilesAreSetAsideOneAfterAnother();
};

void StatisticsStoreTest::copiesPlayingInTurnKeepEveryHand_data()
{
    // Steps: a copy's letter, then a game's letter where it plays a casino game (d Deuces
    // Wild, j Joker Poker, b Double Double Bonus; none for the classic game), then a number of
    // hands it plays or ! for its Reset of that game; or T for its trainer switched on, S for
    // its sound switched on, or G for Joker Poker chosen to be dealt at start.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<PlayerPreferences>("preferences");
    const PlayerPreferences defaults;
    QTest::newRow("ten hands each, in turn") << "A10 B10 A10" << defaults;
    QTest::newRow("three copies") << "A1 B2 C3 A4 C5 B6" << defaults;
    QTest::newRow("a Reset is not undone by the other copy") << "A3 B4 A! B2 A1" << defaults;
    QTest::newRow("the other copy resets") << "A5 B7 B! A2" << defaults;
    QTest::newRow("two games in one copy, apart") << "Ad3 A2 Ab4 Ad1" << defaults;
    QTest::newRow("two copies adding hands of different games")
        << "A5 Bd4 A2 Bd3 Bj2 Cd1 A1" << defaults;
    QTest::newRow("a Reset of one game leaves the others") << "A3 Bd4 Ad! B2 Ad1 Bj2 Bj!"
                                                           << defaults;
    QTest::newRow("the trainer set in one copy stays set") << "A2 AT B3"
                                                           << PlayerPreferences{true, "quintaro"};
    QTest::newRow("each copy's own change of a setting is kept")
        << "A1 AT B1 BG A1" << PlayerPreferences{true, "joker-poker"};
    QTest::newRow("sound in one copy, the trainer in the other")
        << "A1 B1 AS BT A1" << PlayerPreferences{true, "quintaro", true};
}

void StatisticsStoreTest::copiesPlayingInTurnKeepEveryHand()
{
    QFETCH(QString, steps);
    QFETCH(PlayerPreferences, preferences);
    QTemporaryDir dir;
    const QString path = dir.filePath("quintaro/statistics.json");
    std::map<QChar, std::unique_ptr<StatisticsStore>> copies;
    GameFigures sinceReset; // every hand of every copy since the last Reset of its game
    int played = 0;
    for (const QString& step : steps.split(' ')) {
        auto& copy = copies[step[0]];
        if (!copy) {
            copy = std::make_unique<StatisticsStore>(path);
            copy->Load();
        }
        const bool casino = GamesByLetter.contains(step[1]);
        const std::string game = casino ? GamesByLetter.at(step[1]) : "quintaro";
        const QString what = step.mid(casino ? 2 : 1);
        PlayerPreferences set = copy->Preferences();
        if (what == "!") {
            copy->ResetLifetime(game);
            sinceReset.erase(game);
        } else if (what == "T") {
            set.trainer = true;
            copy->SetPreferences(set);
        } else if (what == "S") {
            set.sound = true;
            copy->SetPreferences(set);
        } else if (what == "G") {
            set.game = "joker-poker";
            copy->SetPreferences(set);
        } else {
            for (int hand = 0; hand < what.toInt(); ++hand) {
                const PlayedHand next = NthHand(++played);
                copy->AddHand(game, next);
                sinceReset[game].Add(next);
            }
        }
        copy->WaitForSaves();
        QVERIFY(copy->FiguresKept());
        QVERIFY(!copy->TakeNotice());
        // What a copy shows after its save is what the file holds: every copy's hands.
        const GameFigures inFile = FiguresInFile(path);
        for (const auto& [id, figures] : inFile)
            QVERIFY(copy->Lifetime(id) == figures);
        if (!inFile.contains(game))
            QVERIFY(copy->Lifetime(game) == PlayFigures{});
    }
    QVERIFY(FiguresInFile(path) == sinceReset);
    QVERIFY(StatisticsFile(path).Read().statistics.preferences == preferences);
    QStringList left = QDir(dir.filePath("quintaro")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{"statistics.json"}); // no lock or temporary file stays
    // A copy started now reads them all.
    StatisticsStore next(path);
    next.Load();
    for (const auto& [game, figures] : sinceReset)
        QVERIFY(next.Lifetime(game) == figures);
    QVERIFY(next.Preferences() == preferences);
}

void StatisticsStoreTest::staleLockOfAKilledCopyIsTakenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("statistics.json");
    // The lock a copy leaves when it is killed in its save: its process is gone.
    QProcess killed;
    killed.start("sleep", {"60"});
    QVERIFY(killed.waitForStarted());
    const qint64 deadPid = killed.processId();
    killed.kill();
    QVERIFY(killed.waitForFinished());
    {
        QLockFile mine(path + ".lock");
        QVERIFY(mine.tryLock(0));
        QByteArray lock = Contents(path + ".lock");
        mine.unlock();
        lock.replace(0, lock.indexOf('\n'), QByteArray::number(deadPid));
        Write(path + ".lock", lock);
    }
    StatisticsStore store(path);
    store.Load();
    store.AddHand("quintaro", NthHand(1));
    store.WaitForSaves();
    QVERIFY(store.FiguresKept());
    QCOMPARE(ClassicHandsInFile(path), 1);
    QCOMPARE(FilesIn(dir), QStringList{"statistics.json"});
}

void StatisticsStoreTest::liveLockIsWaitedFor()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("statistics.json");
    StatisticsStore store(path);
    store.Load();
    store.AddHand("quintaro", NthHand(1));
    store.WaitForSaves();
    {
        QLockFile otherCopy(path + ".lock"); // held by a copy that is busy saving, for long
        QVERIFY(otherCopy.tryLock(0));
        store.AddHand("quintaro", NthHand(2));
        store.WaitForSaves();
        QVERIFY(!store.FiguresKept());
        const std::optional<StatisticsNotice> notice = store.TakeNotice();
        QVERIFY(notice);
        QCOMPARE(notice->text, "The statistics cannot be saved in " + dir.path() + ".");
        QCOMPARE(ClassicHandsInFile(path), 1); // not written behind the lock's back
    }
    // The lock free again: the hand held back is saved too.
    store.AddHand("quintaro", NthHand(3));
    store.WaitForSaves();
    QVERIFY(store.FiguresKept());
    QCOMPARE(ClassicHandsInFile(path), 3);
    QCOMPARE(store.WhyNotKept(), QString());
}

void StatisticsStoreTest::changesDuringASaveFollowIt_data()
{
    QTest::addColumn<bool>("endsAtOnce");
    QTest::newRow("the store waited for") << false;
    QTest::newRow("the game ends right after the last change") << true;
}

// A save waits for the lock off the player's thread: the changes made meanwhile show at once
// and follow it into the file in their order, the last of them too when the game ends then.
void StatisticsStoreTest::changesDuringASaveFollowIt()
{
    QFETCH(bool, endsAtOnce);
    QTemporaryDir dir;
    const QString path = dir.filePath("statistics.json");
    auto store = std::make_unique<StatisticsStore>(path);
    store->Load();
    {
        QLockFile otherCopy(path + ".lock"); // another copy saving, for a moment
        QVERIFY(otherCopy.tryLock(0));
        store->AddHand("quintaro", NthHand(1));
        store->AddHand("deuces-wild", NthHand(2));
        store->ResetLifetime("quintaro");
        store->AddHand("quintaro", NthHand(3));
        store->SetPreferences({true, "deuces-wild"});
        QCOMPARE(store->Lifetime("quintaro").hands, 1);
        QCOMPARE(store->Lifetime("deuces-wild").hands, 1);
        QVERIFY(store->FiguresKept());
        QVERIFY(!QFile::exists(path));
    }
    if (endsAtOnce)
        store.reset();
    else
        store->WaitForSaves();
    QCOMPARE(ClassicHandsInFile(path), 1);
    QCOMPARE(FiguresInFile(path).at("quintaro").staked, NthHand(3).stake);
    QCOMPARE(FiguresInFile(path).at("deuces-wild").hands, 1);
    QVERIFY(StatisticsFile(path).Read().statistics.preferences
            == PlayerPreferences({true, "deuces-wild"}));
    QCOMPARE(FilesIn(dir), QStringList{"statistics.json"});
}

void StatisticsStoreTest::laterVersionFileIsLeftUntouched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("statistics.json");
    const QByteArray later = R"({"format": "Quintaro statistics", "version": 4, "trainer": true,
        "games": {"classic": {"hands": 40}, "jacks-9-6": {"hands": 7}}})";
    Write(path, later);
    StatisticsStore store(path);
    store.Load();
    QVERIFY(store.Preferences().trainer);
    QVERIFY(!store.FiguresKept());
    QVERIFY(store.TakeNotice()
            == StatisticsNotice({"Statistics were written by a later version of Quintaro.", {}}));
    QVERIFY(store.WhyNotKept().contains("written by a later version of Quintaro"));

    store.AddHand("quintaro", NthHand(1));
    store.AddHand("quintaro", NthHand(2));
    QCOMPARE(store.Lifetime("quintaro").hands, 2); // this run's hands, shown but not kept
    store.SetPreferences({false, "deuces-wild"});
    store.ResetLifetime("quintaro");
    QVERIFY(!store.TakeNotice()); // said once
    QCOMPARE(Contents(path), later);
    QCOMPARE(FilesIn(dir), QStringList{"statistics.json"});
}

void StatisticsStoreTest::damagedFilesAreSetAsideOneAfterAnother()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("statistics.json");
    Write(path, "{\"format\": \"Quintaro statis");
    StatisticsStore first(path);
    first.Load();
    QVERIFY(first.TakeNotice() == StatisticsNotice({"Damaged statistics kept as "
                                                    "statistics.json.damaged.",
                                                    "statistics.json.damaged"}));
    QVERIFY(first.FiguresKept());
    first.AddHand("quintaro", NthHand(1));
    first.WaitForSaves();
    QCOMPARE(ClassicHandsInFile(path), 1);

    Write(path, "damaged again");
    StatisticsStore second(path);
    second.Load();
    QCOMPARE(second.TakeNotice()->text,
             QString("Damaged statistics kept as statistics.json.damaged.2."));
    second.AddHand("quintaro", NthHand(2));
    second.WaitForSaves();
    QCOMPARE(ClassicHandsInFile(path), 1);

    // Damaged while a copy plays: set aside too, and the figures it knew go on.
    Write(path, "damaged in play");
    second.AddHand("quintaro", NthHand(3));
    second.WaitForSaves();
    QCOMPARE(second.TakeNotice()->text,
             QString("Damaged statistics kept as statistics.json.damaged.3."));
    QCOMPARE(ClassicHandsInFile(path), 2);

    QCOMPARE(Contents(path + ".damaged"), QByteArray("{\"format\": \"Quintaro statis"));
    QCOMPARE(Contents(path + ".damaged.2"), QByteArray("damaged again"));
    QCOMPARE(Contents(path + ".damaged.3"), QByteArray("damaged in play"));
}

QTEST_GUILESS_MAIN(StatisticsStoreTest)
#include "tst_StatisticsStore.moc"
