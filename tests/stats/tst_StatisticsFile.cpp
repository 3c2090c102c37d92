// The statistics file: its round trip with every figure, a file that is not there yet, a
// later version's file, damaged files recognised and set aside without replacing each other,
// and a place that cannot be written.
#include "FiguresJson.h"
#include "StatisticsFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Figures as after some play: every field set, a costliest hold among them.
PlayFigures Played()
{
    PlayFigures figures;
    figures.hands = 3'000'000'000; // beyond 32 bits
    figures.staked = 7'500'000'000;
    figures.paid = 7'400'000'001;
    figures.finalHands = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    figures.bestFinalHand = 2;
    figures.biggestPayout = 2000;
    figures.doubleUpsOffered = 40;
    figures.doubleUpsTaken = 30;
    figures.doubleUpsWon = 14;
    figures.doubleUpsLost = 16;
    figures.doubleUpNet = -123;
    figures.bestHolds = 2'900'000'000;
    figures.otherHolds = 100'000'000;
    figures.givenAway = 1234567.8912345678;
    figures.costliest = {{10, 11, 12, 13, 1}, 0b00001, 0b11110, 0.1 + 0.2};
    return figures;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's text for these figures, compact, for damaging by hand.
QByteArray SavedText(const PlayFigures& figures)
{
    QTemporaryDir dir;
    StatisticsFile(dir.filePath("statistics.json")).Save({{false}, figures});
    return QJsonDocument::fromJson(Contents(dir.filePath("statistics.json")))
        .toJson(QJsonDocument::Compact);
}
} // namespace

Q_DECLARE_METATYPE(StoredStatistics)

class StatisticsFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void aFileOfTheFirstVersionKeepsItsSetting();
    void noFileYetGivesTheDefaults();
    void damagedFileIsRecognised_data();
    void damagedFileIsRecognised();
    void laterVersionIsNotDamage_data();
    void laterVersionIsNotDamage();
    void setAsideNeverReplacesAnEarlierFile();
    void unwritablePlaceFailsAndLeavesNothing();
};

void StatisticsFileTest::roundTrip_data()
{
    QTest::addColumn<StoredStatistics>("statistics");
    QTest::newRow("trainer on, no play yet") << StoredStatistics{{true}, {}};
    QTest::newRow("trainer off, much play") << StoredStatistics{{false}, Played()};
}

void StatisticsFileTest::roundTrip()
{
    QFETCH(StoredStatistics, statistics);
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("made/by/save/statistics.json"));
    QVERIFY(file.Save(statistics));
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::Sound);
    QVERIFY(reading.statistics == statistics); // every figure exactly
    // Readable by hand and by other tools: one JSON object that says what it is.
    const QJsonObject object = QJsonDocument::fromJson(Contents(file.Path())).object();
    QCOMPARE(object.value("format").toString(), QString("Quintaro statistics"));
    QCOMPARE(object.value("version").toInt(), 2);
    QCOMPARE(object.value("trainer").toBool(), statistics.preferences.trainer);
    const QJsonObject lifetime = object.value("lifetime").toObject();
    QCOMPARE(lifetime.value("net").toInteger(), statistics.lifetime.Net());
    QJsonArray held; // the slots, as a player counts them
    for (const int slot : SlotsOfMask(statistics.lifetime.costliest.held))
        held << slot;
    QCOMPARE(lifetime.value("holds").toObject().value("costliest").toObject().value("held"),
             QJsonValue(held));
    QCOMPARE(QDir(dir.filePath("made/by/save")).entryList(QDir::Files),
             QStringList{"statistics.json"}); // no temporary file left
}

void StatisticsFileTest::aFileOfTheFirstVersionKeepsItsSetting()
{
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    Write(file.Path(), R"({"format": "Quintaro statistics", "version": 1, "trainer": true})");
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::Sound);
    QVERIFY((reading.statistics == StoredStatistics{{true}, {}}));
}

void StatisticsFileTest::noFileYetGivesTheDefaults()
{
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::NoFile);
    QVERIFY(reading.statistics == StoredStatistics{});
    QVERIFY(QDir(dir.path()).isEmpty());
}

void StatisticsFileTest::damagedFileIsRecognised_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("Cash=100\n");
    QTest::newRow("cut short") << QByteArray(R"({"format": "Quintaro statistics", "vers)");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("another program's") << QByteArray(R"({"format": "x", "version": 1})");
    QTest::newRow("no version")
        << QByteArray(R"({"format": "Quintaro statistics", "trainer": true})");
    QTest::newRow("a version in words")
        << QByteArray(R"({"format": "Quintaro statistics", "version": "3"})");
    QTest::newRow("no lifetime figures")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 2, "trainer": true})");
    QByteArray negative = SavedText(Played());
    negative.replace("\"hands\":3000000000", "\"hands\":-3");
    QTest::newRow("a negative count") << negative;
    QByteArray fraction = SavedText(Played());
    fraction.replace("\"staked\":7500000000", "\"staked\":7.5");
    QTest::newRow("a fraction of a stake") << fraction;
    QByteArray slot = SavedText(Played());
    slot.replace("\"held\":[1]", "\"held\":[6]");
    QTest::newRow("a sixth slot") << slot;
    QTest::newRow("a setting of the wrong type")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 1, "trainer": "yes"})");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
}

void StatisticsFileTest::damagedFileIsRecognised()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    Write(file.Path(), bytes);
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::Damaged);
    QVERIFY(reading.statistics == StoredStatistics{});
    QCOMPARE(Contents(file.Path()), bytes); // reading changes nothing
}

void StatisticsFileTest::laterVersionIsNotDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("trainer");
    QTest::newRow("version 3 with a setting and figures of its own")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 3, "trainer": true,
                          "games": {"jacks-9-6": {"hands": 12}}})")
        << true;
    QTest::newRow("a layout this version cannot read")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 17, "trainer": {"on": 1},
                          "lifetime": [1, 2, 3]})")
        << false;
}

void StatisticsFileTest::laterVersionIsNotDamage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, trainer);
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    Write(file.Path(), bytes);
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::LaterVersion);
    QCOMPARE(reading.statistics.preferences.trainer, trainer);
    QVERIFY(reading.statistics.lifetime == PlayFigures{});
    QCOMPARE(Contents(file.Path()), bytes);
}

void StatisticsFileTest::setAsideNeverReplacesAnEarlierFile()
{
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    Write(dir.filePath("Quintaro.ini"), "[Game]\nCash=4321\n");
    const QStringList names = {"statistics.json.damaged", "statistics.json.damaged.2",
                               "statistics.json.damaged.3"};
    for (int damage = 0; damage < names.size(); ++damage) {
        Write(file.Path(), "damaged " + QByteArray::number(damage));
        QCOMPARE(file.SetAside(), names[damage]);
        QVERIFY(!QFile::exists(file.Path()));
    }
    for (int damage = 0; damage < names.size(); ++damage)
        QCOMPARE(Contents(dir.filePath(names[damage])), "damaged " + QByteArray::number(damage));
    QCOMPARE(Contents(dir.filePath("Quintaro.ini")), QByteArray("[Game]\nCash=4321\n"));
    // A gap left by a file the player removed is used again; the later ones stay.
    QFile::remove(dir.filePath(names[0]));
    Write(file.Path(), "damaged again");
    QCOMPARE(file.SetAside(), names[0]);
    QCOMPARE(Contents(dir.filePath(names[2])), QByteArray("damaged 2"));
    // Nothing to set aside.
    QCOMPARE(file.SetAside(), QString());
}

void StatisticsFileTest::unwritablePlaceFailsAndLeavesNothing()
{
    QTemporaryDir dir;
    Write(dir.filePath("a file"), "not a directory");
    const StatisticsFile underAFile(dir.filePath("a file/statistics.json"));
    QVERIFY(!underAFile.Save({{true}, {}}));
    const StatisticsFile nowhere{QString()};
    QVERIFY(!nowhere.Save({{true}, {}}));
    QCOMPARE(Contents(dir.filePath("a file")), QByteArray("not a directory"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"a file"});
}

QTEST_GUILESS_MAIN(StatisticsFileTest)
#include "tst_StatisticsFile.moc"
