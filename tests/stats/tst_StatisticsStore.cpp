// The statistics file shared by copies of the game that run at once: every hand of every
// copy kept, a Reset in one not undone by another, a stale lock of a killed copy taken over
// and a live one waited for, a later version's file never changed, and damaged files set
// aside one after another, each kept.
#include "StatisticsStore.h"

#include <QProcess>
#include <QtTest>

#include <map>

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

PlayFigures FiguresInFile(const QString& path)
{
    const StatisticsReading reading = StatisticsFile(path).Read();
    return reading.statistics.lifetime;
}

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
    void laterVersionFileIsLeftUntouched();
    void damagedFilesAreSetAsideOneAfterAnother();
};

void StatisticsStoreTest::copiesPlayingInTurnKeepEveryHand_data()
{
    // Steps: a copy's letter, then a number of hands it plays, ! for its Reset or T for its
    // trainer switched on.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("trainer");
    QTest::newRow("ten hands each, in turn") << "A10 B10 A10" << false;
    QTest::newRow("three copies") << "A1 B2 C3 A4 C5 B6" << false;
    QTest::newRow("a Reset is not undone by the other copy") << "A3 B4 A! B2 A1" << false;
    QTest::newRow("the other copy resets") << "A5 B7 B! A2" << false;
    QTest::newRow("the trainer set in one copy stays set") << "A2 AT B3" << true;
}

void StatisticsStoreTest::copiesPlayingInTurnKeepEveryHand()
{
    QFETCH(QString, steps);
    QFETCH(bool, trainer);
    QTemporaryDir dir;
    const QString path = dir.filePath("quintaro/statistics.json");
    std::map<QChar, std::unique_ptr<StatisticsStore>> copies;
    PlayFigures sinceReset; // every hand of every copy since the last Reset
    int played = 0;
    for (const QString& step : steps.split(' ')) {
        auto& copy = copies[step[0]];
        if (!copy) {
            copy = std::make_unique<StatisticsStore>(path);
            copy->Load();
        }
        const QString what = step.mid(1);
        if (what == "!") {
            copy->ResetLifetime();
            sinceReset = {};
        } else if (what == "T") {
            copy->SetPreferences({true});
        } else {
            for (int hand = 0; hand < what.toInt(); ++hand) {
                const PlayedHand next = NthHand(++played);
                copy->AddHand(next);
                sinceReset.Add(next);
            }
        }
        QVERIFY(copy->FiguresKept());
        QVERIFY(!copy->TakeNotice());
        // What a copy shows after its save is what the file holds: every copy's hands.
        QVERIFY(copy->Lifetime() == FiguresInFile(path));
    }
    QVERIFY(FiguresInFile(path) == sinceReset);
    QCOMPARE(StatisticsFile(path).Read().statistics.preferences.trainer, trainer);
    QStringList left = QDir(dir.filePath("quintaro")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{"statistics.json"}); // no lock or temporary file stays
    // A copy started now reads them all.
    StatisticsStore next(path);
    next.Load();
    QVERIFY(next.Lifetime() == sinceReset);
    QCOMPARE(next.Preferences().trainer, trainer);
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
    store.AddHand(NthHand(1));
    QVERIFY(store.FiguresKept());
    QCOMPARE(FiguresInFile(path).hands, 1);
    QCOMPARE(FilesIn(dir), QStringList{"statistics.json"});
}

void StatisticsStoreTest::liveLockIsWaitedFor()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("statistics.json");
    StatisticsStore store(path);
    store.Load();
    store.AddHand(NthHand(1));
    {
        QLockFile otherCopy(path + ".lock"); // held by a copy that is busy saving, for long
        QVERIFY(otherCopy.tryLock(0));
        store.AddHand(NthHand(2));
        QVERIFY(!store.FiguresKept());
        const std::optional<StatisticsNotice> notice = store.TakeNotice();
        QVERIFY(notice);
        QCOMPARE(notice->text, "The statistics cannot be saved in " + dir.path() + ".");
        QCOMPARE(FiguresInFile(path).hands, 1); // not written behind the lock's back
    }
    store.AddHand(NthHand(3)); // the lock free again: the hand held back is saved too
    QVERIFY(store.FiguresKept());
    QCOMPARE(FiguresInFile(path).hands, 3);
    QCOMPARE(store.WhyNotKept(), QString());
}

void StatisticsStoreTest::laterVersionFileIsLeftUntouched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("statistics.json");
    const QByteArray later = R"({"format": "Quintaro statistics", "version": 3, "trainer": true,
        "games": {"classic": {"hands": 40}, "jacks-9-6": {"hands": 7}}})";
    Write(path, later);
    StatisticsStore store(path);
    store.Load();
    QVERIFY(store.Preferences().trainer);
    QVERIFY(!store.FiguresKept());
    QVERIFY(store.TakeNotice()
            == StatisticsNotice({"Statistics were written by a later version of Quintaro.", {}}));
    QVERIFY(store.WhyNotKept().contains("written by a later version of Quintaro"));

    store.AddHand(NthHand(1));
    store.AddHand(NthHand(2));
    QCOMPARE(store.Lifetime().hands, 2); // this run's hands, shown but not kept
    store.SetPreferences({false});
    store.ResetLifetime();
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
    first.AddHand(NthHand(1));
    QCOMPARE(FiguresInFile(path).hands, 1);

    Write(path, "damaged again");
    StatisticsStore second(path);
    second.Load();
    QCOMPARE(second.TakeNotice()->text,
             QString("Damaged statistics kept as statistics.json.damaged.2."));
    second.AddHand(NthHand(2));
    QCOMPARE(FiguresInFile(path).hands, 1);

    // Damaged while a copy plays: set aside too, and the figures it knew go on.
    Write(path, "damaged in play");
    second.AddHand(NthHand(3));
    QCOMPARE(second.TakeNotice()->text,
             QString("Damaged statistics kept as statistics.json.damaged.3."));
    QCOMPARE(FiguresInFile(path).hands, 2);

    QCOMPARE(Contents(path + ".damaged"), QByteArray("{\"format\": \"Quintaro statis"));
    QCOMPARE(Contents(path + ".damaged.2"), QByteArray("damaged again"));
    QCOMPARE(Contents(path + ".damaged.3"), QByteArray("damaged in play"));
}

QTEST_GUILESS_MAIN(StatisticsStoreTest)
#include "tst_StatisticsStore.moc"
