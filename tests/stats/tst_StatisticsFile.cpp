// The statistics file: its round trip, a file that is not there yet, damaged files set
// aside, and a place that cannot be written.
#include "StatisticsFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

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
} // namespace

class StatisticsFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void noFileYetGivesTheDefaults();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void unwritablePlaceFailsAndLeavesNothing();
};

void StatisticsFileTest::roundTrip_data()
{
    QTest::addColumn<bool>("trainer");
    QTest::newRow("trainer on") << true;
    QTest::newRow("trainer off") << false;
}

void StatisticsFileTest::roundTrip()
{
    QFETCH(bool, trainer);
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("made/by/save/statistics.json"));
    QVERIFY(file.Save({trainer}));
    std::string notice;
    QCOMPARE(file.Load(notice), StoredStatistics{trainer});
    QVERIFY(notice.empty());
    // Readable by hand and by other tools: one JSON object that says what it is.
    const QJsonObject object = QJsonDocument::fromJson(Contents(file.Path())).object();
    QCOMPARE(object.value("format").toString(), QString("Quintaro statistics"));
    QCOMPARE(object.value("version").toInt(), 1);
    QCOMPARE(object.value("trainer").toBool(), trainer);
    QCOMPARE(QDir(dir.filePath("made/by/save")).entryList(QDir::Files),
             QStringList{"statistics.json"}); // no temporary file left
}

void StatisticsFileTest::noFileYetGivesTheDefaults()
{
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    std::string notice;
    QCOMPARE(file.Load(notice), StoredStatistics{});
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
    QTest::newRow("a later version") << QByteArray(R"({"format": "Quintaro statistics", "version": 2})");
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
    QCOMPARE(file.Load(notice), StoredStatistics{});
    QCOMPARE(QString::fromStdString(notice),
             QString("The statistics file was damaged; it is kept as statistics.json.damaged."));
    QVERIFY(!QFile::exists(file.Path()));
    QCOMPARE(Contents(dir.filePath("statistics.json.damaged")), bytes);
    QCOMPARE(Contents(dir.filePath("Quintaro.ini")), QByteArray("[Game]\nCash=4321\n"));
    // The next save starts a sound file again.
    QVERIFY(file.Save({true}));
    QCOMPARE(file.Load(notice), StoredStatistics{true});
}

void StatisticsFileTest::unwritablePlaceFailsAndLeavesNothing()
{
    QTemporaryDir dir;
    Write(dir.filePath("a file"), "not a directory");
    const StatisticsFile underAFile(dir.filePath("a file/statistics.json"));
    QVERIFY(!underAFile.Save({true}));
    const StatisticsFile nowhere{QString()};
    QVERIFY(!nowhere.Save({true}));
    QCOMPARE(Contents(dir.filePath("a file")), QByteArray("not a directory"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"a file"});
}

QTEST_GUILESS_MAIN(StatisticsFileTest)
#include "tst_StatisticsFile.moc"
