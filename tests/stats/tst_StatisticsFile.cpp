// The statistics file: its round trip with every figure, a file that is not there yet,
// damaged files set aside, and a place that cannot be written.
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
    StatisticsFile(dir.filePath("statistics.json")).Save({false, figures});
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
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void unwritablePlaceFailsAndLeavesNothing();
};

void StatisticsFileTest::roundTrip_data()
{
    QTest::addColumn<StoredStatistics>("statistics");
    QTest::newRow("trainer on, no play yet") << StoredStatistics{true, {}};
    QTest::newRow("trainer off, much play") << StoredStatistics{false, Played()};
}

void StatisticsFileTest::roundTrip()
{
    QFETCH(StoredStatistics, statistics);
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("made/by/save/statistics.json"));
    QVERIFY(file.Save(statistics));
    std::string notice;
    QVERIFY(file.Load(notice) == statistics); // every figure exactly
    QVERIFY(notice.empty());
    // Readable by hand and by other tools: one JSON object that says what it is.
    const QJsonObject object = QJsonDocument::fromJson(Contents(file.Path())).object();
    QCOMPARE(object.value("format").toString(), QString("Quintaro statistics"));
    QCOMPARE(object.value("version").toInt(), 2);
    QCOMPARE(object.value("trainer").toBool(), statistics.trainer);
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
    std::string notice;
    QVERIFY((file.Load(notice) == StoredStatistics{true, {}}));
    QVERIFY(notice.empty());
}

void StatisticsFileTest::noFileYetGivesTheDefaults()
{
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    std::string notice;
    QVERIFY(file.Load(notice) == StoredStatistics{});
    QVERIFY(notice.empty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void StatisticsFileTest::damagedFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("Cash=100\n");
    QTest::newRow("cut short") << QByteArray(R"({"format": "Quintaro statistics", "vers)");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("another program's") << QByteArray(R"({"format": "x", "version": 1})");
    QTest::newRow("a later version")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 3})");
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

void StatisticsFileTest::damagedFileIsSetAside()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    Write(dir.filePath("statistics.json.damaged"), "an older damaged file");
    Write(dir.filePath("Quintaro.ini"), "[Game]\nCash=4321\n");
    Write(file.Path(), bytes);
    std::string notice;
    QVERIFY(file.Load(notice) == StoredStatistics{});
    QCOMPARE(QString::fromStdString(notice),
             QString("The statistics file was damaged; it is kept as statistics.json.damaged."));
    QVERIFY(!QFile::exists(file.Path()));
    QCOMPARE(Contents(dir.filePath("statistics.json.damaged")), bytes);
    QCOMPARE(Contents(dir.filePath("Quintaro.ini")), QByteArray("[Game]\nCash=4321\n"));
    // The next save starts a sound file again.
    QVERIFY(file.Save({true, {}}));
    QVERIFY((file.Load(notice) == StoredStatistics{true, {}}));
}

void StatisticsFileTest::unwritablePlaceFailsAndLeavesNothing()
{
    QTemporaryDir dir;
    Write(dir.filePath("a file"), "not a directory");
    const StatisticsFile underAFile(dir.filePath("a file/statistics.json"));
    QVERIFY(!underAFile.Save({true, {}}));
    const StatisticsFile nowhere{QString()};
    QVERIFY(!nowhere.Save({true, {}}));
    QCOMPARE(Contents(dir.filePath("a file")), QByteArray("not a directory"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"a file"});
}

QTEST_GUILESS_MAIN(StatisticsFileTest)
#include "tst_StatisticsFile.moc"
