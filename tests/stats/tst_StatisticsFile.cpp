// The statistics file: its round trip with every figure of each game kept apart, the figures'
// JSON with as many final hands as the game has, the files of earlier versions (version 2's
// figures are the classic game's), a file that is not there yet, a later version's file,
// damaged files recognised and set aside without replacing each other, and a place that
// cannot be written.
#include "game/GameVariant.h"
#include "stats/FiguresJson.h"
#include "stats/StatisticsFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <sstream>

namespace {
// A file that cannot be opened reads as no bytes, so a missing file fails the comparison with the
// expected text; it cannot be told from an empty one here.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The result of FindGameVariant is dereferenced unchecked, so `game` must be an id it knows;
// "pai-gow", used below as an unknown game, must not come here.
const PayTable& PayTableOf(std::string_view game) { return FindGameVariant(game)->payTable; }

// The figures of some play of `game`: every field set, each of its final hands counted (and
// none beyond them), its lowest row the best final hand, a costliest hold among them, with
// the joker where the game deals one.
PlayFigures Played(std::string_view game)
{
    const PayTable& payTable = PayTableOf(game);
    PlayFigures figures;
    figures.hands = 3'000'000'000; // beyond 32 bits
    // 7,500,000,000 is beyond even an unsigned 32-bit number (4,294,967,295), so a count narrowed
    // anywhere on the way to the file or back fails the round trip.
    figures.staked = 7'500'000'000;
    figures.paid = 7'400'000'001;
    // Each count differs from the others (1, 2, 3 and so on), so counts swapped or shifted show.
    // Ten of them add up to 55, not to `hands`: the reader is not expected to compare the two.
    // Damaged() looks for these very lists in the file's text.
    for (int category = 0; category < payTable.Categories(); ++category)
        figures.finalHands[std::size_t(category)] = category + 1;
    // Category 0 is the hand that pays nothing, so the rows are numbered from 1 and Rows() is the
    // highest number allowed: 10 for the eleven final hands of Deuces Wild.
    figures.bestFinalHand = payTable.Rows();
    figures.biggestPayout = 2000;
    figures.doubleUpsOffered = 40;
    figures.doubleUpsTaken = 30;
    figures.doubleUpsWon = 14;
    figures.doubleUpsLost = 16;
    figures.doubleUpNet = -123;
    figures.bestHolds = 2'900'000'000;
    figures.otherHolds = 100'000'000;
    figures.givenAway = 1234567.8912345678;
    // A deck larger than DeckSize has the joker, which then goes through the file as well.
    // Otherwise the deal ends in card 1, and the text [10,11,12,13,1] is what the damaged rows
    // replace.
    const CardCode fifth = payTable.DeckCards() > DeckSize ? JokerCode : 1;
    // The lowest bit is slot 1: 0b00001 holds the first card, 0b11110 the other four. As a double,
    // 0.1 + 0.2 is 0.30000000000000004, which comes back equal only if the file keeps all 17
    // digits.
    figures.costliest = {{10, 11, 12, 13, fifth}, 0b00001, 0b11110, 0.1 + 0.2};
    return figures;
}

// What the file keeps of the play of `games`, with `preferences`.
StoredStatistics Stored(const PlayerPreferences& preferences,
                        std::initializer_list<std::string_view> games)
{
    // The empty braces are the lifetime figures, filled below, and the games kept as raw JSON. A
    // game named twice is entered once, as emplace leaves an existing key alone.
    StoredStatistics statistics{preferences, {}, {}};
    for (const std::string_view game : games)
        statistics.lifetime.emplace(game, Played(game));
    return statistics;
}

// The figures of the README's example file.
PlayFigures ExampleFigures()
{
    PlayFigures figures;
    figures.hands = 120;
    figures.staked = 170;
    figures.paid = 198;
    // The ten counts add up to the 120 hands. The 49 hands outside category 0 are the double-ups
    // offered, and the lowest category above 0 with a count is 3, the best final hand.
    figures.finalHands = {71, 0, 0, 1, 1, 2, 1, 6, 12, 26};
    figures.bestFinalHand = 3;
    figures.biggestPayout = 100;
    figures.doubleUpsOffered = 49;
    figures.doubleUpsTaken = 10;
    figures.doubleUpsWon = 4;
    figures.doubleUpsLost = 6;
    figures.doubleUpNet = -4;
    figures.bestHolds = 101;
    figures.otherHolds = 19;
    figures.givenAway = 21.3;
    figures.costliest = {{12, 25, 3, 48, 31}, 0b00001, 0b00011, 2.4};
    return figures;
}

// The figures' JSON, written from them, as the README shows it (and a version-2 file held it).
const QByteArray ExampleJson =
    R"({"hands":120,"staked":170,"paid":198,"net":28,"return":1.1647058823529413,)"
    R"("final_hands":[71,0,0,1,1,2,1,6,12,26],"best_final_hand":3,"biggest_payout":100,)"
    R"("double_ups":{"offered":49,"taken":10,"won":4,"lost":6,"net":-4},)"
    R"("holds":{"best":101,"other":19,"given_away":21.3,)"
    R"("costliest":{"dealt":[12,25,3,48,31],"held":[1],"best":[1,2],"cost":2.4}}})";

// Replaces whatever the file held. A failed QVERIFY returns from this helper only: the test is
// marked as failed, but its remaining lines still run. The bytes are on disk on return, since the
// QFile closes as it goes out of scope.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's text for these statistics, compact, for damaging by hand.
QByteArray SavedText(const StoredStatistics& statistics)
{
    // The text comes from a real Save, so the damaged rows follow the format as it is written.
    // Compact form takes out the spaces and line breaks, which lets Damaged() search for plain
    // text such as "hands":3000000000.
    QTemporaryDir dir;
    StatisticsFile(dir.filePath("statistics.json")).Save(statistics);
    return QJsonDocument::fromJson(Contents(dir.filePath("statistics.json")))
        .toJson(QJsonDocument::Compact);
}

// Replaces every occurrence of `sound`, so the text given must belong to the one game meant. If it
// is absent the run is aborted: the row would otherwise test an undamaged file. QVERIFY cannot be
// used here, as it returns without a value.
QByteArray Damaged(const StoredStatistics& statistics, const QByteArray& sound,
                   const QByteArray& damaged)
{
    QByteArray text = SavedText(statistics);
    if (!text.contains(sound))
        qFatal("no %s in the file", sound.constData());
    return text.replace(sound, damaged);
}
} // namespace

// These let the three types be columns of the data tables below. They stand at file scope because
// the macro does not work inside a namespace.
Q_DECLARE_METATYPE(StoredStatistics)
Q_DECLARE_METATYPE(PlayFigures)
Q_DECLARE_METATYPE(PlayerPreferences)

class StatisticsFileTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row, so the two names must stay paired.
    void roundTrip_data();
    void roundTrip();
    void figuresJsonHasTheGamesFinalHands_data();
    void figuresJsonHasTheGamesFinalHands();
    void earlierFilesAreRead_data();
    void earlierFilesAreRead();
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
    QTest::newRow("trainer on, no play yet") << StoredStatistics{{true, "quintaro"}, {}, {}};
    QTest::newRow("sound on") << StoredStatistics{{false, "quintaro", true}, {}, {}};
    QTest::newRow("the classic game's play") << Stored({false, "quintaro"}, {"quintaro"});
    StoredStatistics allBest{{false, "quintaro"}, {{"quintaro", {}}}, {}};
    // With every hold the best, nothing was given away and the costliest hold keeps its zero
    // cards. That must read as sound, while zero cards with a cost are damage, as a row of
    // damagedFileIsRecognised_data has it.
    allBest.lifetime["quintaro"].hands = allBest.lifetime["quintaro"].bestHolds = 3;
    QTest::newRow("every hold the best: no costliest hold, its deal all 0") << allBest;
    QTest::newRow("four games apart, a casino game dealt at start")
        << Stored({true, "double-double-bonus-9-6"},
                  {"quintaro", "deuces-wild", "joker-poker", "double-double-bonus-9-6"});
    // The member "tiles" belongs to no figures this program knows. It survives only if the whole
    // object is carried through unparsed, which is what otherGames is for.
    StoredStatistics withOther = Stored({false, "jacks-9-6"}, {"jacks-9-6"});
    withOther.otherGames.insert("pai-gow", QJsonObject{{"hands", 3}, {"tiles", QJsonArray{1, 2}}});
    QTest::newRow("a game this version does not deal, kept as it is") << withOther;
}

void StatisticsFileTest::roundTrip()
{
    QFETCH(StoredStatistics, statistics);
    QTemporaryDir dir;
    // None of the directories made/by/save exists yet, so Save has to create them all.
    const StatisticsFile file(dir.filePath("made/by/save/statistics.json"));
    QVERIFY(file.Save(statistics));
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::Sound);
    QVERIFY(reading.statistics == statistics); // every figure exactly
    // Readable by hand and by other tools: one JSON object that says what it is.
    const QJsonObject object = QJsonDocument::fromJson(Contents(file.Path())).object();
    // From here the text is read with Qt's own JSON classes instead of Read(), since a mistake
    // made alike in writing and reading would pass the comparison above.
    QCOMPARE(object.value("format").toString(), QString("Quintaro statistics"));
    QCOMPARE(object.value("version").toInt(), 3);
    QCOMPARE(object.value("trainer").toBool(), statistics.preferences.trainer);
    QCOMPARE(object.value("sound").toBool(), statistics.preferences.sound);
    QCOMPARE(object.value("game").toString().toStdString(), statistics.preferences.game);
    const QJsonObject games = object.value("lifetime").toObject();
    // Known games and those kept as raw JSON share the one "lifetime" object, so its size is the
    // sum of both: 1 + 1 in the row with "pai-gow".
    QCOMPARE(games.size(), qsizetype(statistics.lifetime.size()) + statistics.otherGames.size());
    for (const auto& [game, figures] : statistics.lifetime) {
        const QJsonObject lifetime = games.value(QString::fromStdString(game)).toObject();
        // The net is derived from two other figures: 7,400,000,001 paid less 7,500,000,000 staked
        // is -99,999,999.
        QCOMPARE(lifetime.value("net").toInteger(), figures.Net());
        // The array in PlayFigures has room for more final hands than some games have; the file
        // must hold just the game's own number, with no zeros after them.
        QCOMPARE(lifetime.value("final_hands").toArray().size(),
                 PayTableOf(game).Categories());
        QJsonArray held; // the slots, as a player counts them
        for (const int slot : SlotsOfMask(figures.costliest.held))
            held << slot;
        QCOMPARE(lifetime.value("holds").toObject().value("costliest").toObject().value("held"),
                 QJsonValue(held));
    }
    QCOMPARE(QDir(dir.filePath("made/by/save")).entryList(QDir::Files),
             QStringList{"statistics.json"}); // no temporary file left
}

void StatisticsFileTest::figuresJsonHasTheGamesFinalHands_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<PlayFigures>("figures");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("the classic game: ten, as ever") << "quintaro" << ExampleFigures()
                                                     << ExampleJson;
    // The expected text is a copy of ExampleJson with only the changed fields replaced, so all
    // other fields must be written the same for each game. The copy matters, as replace() alters
    // the array it is called on.
    PlayFigures deuces = ExampleFigures();
    deuces.finalHands = {60, 0, 0, 0, 1, 0, 2, 3, 4, 5, 45};
    deuces.bestFinalHand = 4;
    deuces.costliest.dealt = {14, 40, 2, 48, 31};
    QTest::newRow("Deuces Wild: eleven")
        << "deuces-wild" << deuces
        << QByteArray(ExampleJson)
               .replace("[71,0,0,1,1,2,1,6,12,26]", "[60,0,0,0,1,0,2,3,4,5,45]")
               .replace("\"best_final_hand\":3", "\"best_final_hand\":4")
               .replace("[12,25,3,48,31]", "[14,40,2,48,31]");
    PlayFigures doubleDouble = ExampleFigures();
    doubleDouble.finalHands = {71, 0, 0, 0, 0, 0, 1, 1, 2, 1, 6, 12, 13, 13};
    QTest::newRow("Double Double Bonus: fourteen")
        << "double-double-bonus-9-6" << doubleDouble
        << QByteArray(ExampleJson).replace("[71,0,0,1,1,2,1,6,12,26]",
                                           "[71,0,0,0,0,0,1,1,2,1,6,12,13,13]");
}

void StatisticsFileTest::figuresJsonHasTheGamesFinalHands()
{
    QFETCH(QString, game);
    QFETCH(PlayFigures, figures);
    QFETCH(QByteArray, json);
    std::ostringstream written;
    // The number of categories passed in decides how much of finalHands is written: 10, 11 or 14
    // in these rows. The comparison is byte for byte, so the order of the members and the form of
    // the numbers count too.
    WriteFiguresJson(written, figures, PayTableOf(game.toStdString()).Categories());
    QCOMPARE(QByteArray::fromStdString(written.str()), json);
}

void StatisticsFileTest::earlierFilesAreRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<StoredStatistics>("statistics");
    // Version 1 had no figures, so their absence is sound here, though it is damage from version 2
    // on.
    QTest::newRow("version 1: the trainer setting alone")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 1, "trainer": true})")
        << StoredStatistics{{true, "quintaro"}, {}, {}};
    // In version 2 "lifetime" is the figures themselves, not an object of games by id; reading
    // puts them under "quintaro".
    QTest::newRow("version 2: the classic game's figures")
        << R"({"format": "Quintaro statistics", "version": 2, "trainer": true, "lifetime": )"
               + ExampleJson + "}"
        << StoredStatistics{{true, "quintaro"}, {{"quintaro", ExampleFigures()}}, {}};
    // An unknown game id is no damage: the choice falls back to "quintaro". A game that is not a
    // string at all is damage.
    QTest::newRow("version 3: a game chosen that this version does not deal")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 3, "trainer": false,
                          "game": "pai-gow", "lifetime": {}})")
        << StoredStatistics{{false, "quintaro"}, {}, {}};
}

void StatisticsFileTest::earlierFilesAreRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(StoredStatistics, statistics);
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    Write(file.Path(), bytes);
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::Sound);
    QVERIFY(reading.statistics == statistics);
}

void StatisticsFileTest::noFileYetGivesTheDefaults()
{
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::NoFile);
    QVERIFY(reading.statistics == StoredStatistics{});
    QCOMPARE(reading.statistics.preferences.game, "quintaro");
    // Looking for the file must not create it, nor leave anything else behind.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void StatisticsFileTest::damagedFileIsRecognised_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("Cash=100\n");
    // The first rows break the frame of the file, one part after another: the JSON, the object,
    // the format name, the version.
    QTest::newRow("cut short") << QByteArray(R"({"format": "Quintaro statistics", "vers)");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("another program's") << QByteArray(R"({"format": "x", "version": 1})");
    QTest::newRow("no version")
        << QByteArray(R"({"format": "Quintaro statistics", "trainer": true})");
    QTest::newRow("a version in words")
        << QByteArray(R"({"format": "Quintaro statistics", "version": "3"})");
    QTest::newRow("no lifetime figures")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 2, "trainer": true})");
    QTest::newRow("version 3 without lifetime figures")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 3, "trainer": true})");
    // Where version 3 expects an object for each game, this file has "hands" with the number 120.
    QTest::newRow("version 3 with the figures of version 2")
        << R"({"format": "Quintaro statistics", "version": 3, "lifetime": )" + ExampleJson + "}";
    // From here a sound file, the same that roundTrip accepts, gets a single change, so that
    // change alone accounts for the verdict.
    const StoredStatistics classic = Stored({false, "quintaro"}, {"quintaro"});
    QTest::newRow("a negative count") << Damaged(classic, "\"hands\":3000000000", "\"hands\":-3");
    QTest::newRow("a fraction of a stake")
        << Damaged(classic, "\"staked\":7500000000", "\"staked\":7.5");
    QTest::newRow("a sixth slot") << Damaged(classic, "\"held\":[1]", "\"held\":[6]");
    QTest::newRow("the joker in a game without it")
        << Damaged(classic, "[10,11,12,13,1]", "[10,11,12,13,53]");
    // Only the first card becomes 0 while the cost stays above 0. A deal of zeros is allowed only
    // where no hold cost anything.
    QTest::newRow("a costliest hold that cost something, dealt no card")
        << Damaged(classic, "[10,11,12,13,1]", "[0,11,12,13,1]");
    // Both games are in the file because ten final hands are right for one and wrong for the
    // other: the check has to go by each game's own pay table.
    const StoredStatistics deuces = Stored({false, "deuces-wild"}, {"quintaro", "deuces-wild"});
    QTest::newRow("a casino game with the classic game's ten final hands")
        << Damaged(deuces, "[1,2,3,4,5,6,7,8,9,10,11]", "[1,2,3,4,5,6,7,8,9,10]");
    // Eleven final hands are numbered 0 to 10, so 11 is the first number out of range.
    QTest::newRow("a best final hand below the game's rows")
        << Damaged(deuces, "\"best_final_hand\":10", "\"best_final_hand\":11");
    QTest::newRow("a game chosen by a number")
        << Damaged(deuces, "\"game\":\"deuces-wild\"", "\"game\":6");
    // Figures of an unknown game are kept unread, but they still have to be an object.
    QTest::newRow("another game's figures that are not figures")
        << Damaged(deuces, "\"lifetime\":{", "\"lifetime\":{\"pai-gow\":17,");
    QTest::newRow("a setting of the wrong type")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 1, "trainer": "yes"})");
    QTest::newRow("sound by a number")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 3, "sound": 1})");
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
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
    // Nothing is salvaged from a damaged file, even where some of its settings could be read.
    QVERIFY(reading.statistics == StoredStatistics{});
    QCOMPARE(Contents(file.Path()), bytes); // reading changes nothing
}

void StatisticsFileTest::laterVersionIsNotDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PlayerPreferences>("preferences");
    // The settings are taken from a later file where they have the known form; its figures are
    // not, whatever they look like.
    QTest::newRow("version 4 with settings and figures of its own")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 4, "trainer": true,
                          "game": "joker-poker", "games": {"jacks-9-6": {"hands": 12}}})")
        << PlayerPreferences{true, "joker-poker"};
    // Here each setting of an unknown type falls back to its default. In a file of this version or
    // an earlier one the same would be damage.
    QTest::newRow("a layout this version cannot read")
        << QByteArray(R"({"format": "Quintaro statistics", "version": 17, "trainer": {"on": 1},
                          "game": {"id": "joker-poker"}, "lifetime": [1, 2, 3]})")
        << PlayerPreferences{false, "quintaro"};
}

void StatisticsFileTest::laterVersionIsNotDamage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PlayerPreferences, preferences);
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    Write(file.Path(), bytes);
    const StatisticsReading reading = file.Read();
    QVERIFY(reading.kind == StatisticsReading::Kind::LaterVersion);
    // Both the lifetime figures and the other games stay empty, so a caller cannot take a later
    // version's figures for its own.
    QVERIFY(reading.statistics == (StoredStatistics{preferences, {}, {}}));
    QCOMPARE(Contents(file.Path()), bytes);
}

void StatisticsFileTest::setAsideNeverReplacesAnEarlierFile()
{
    QTemporaryDir dir;
    const StatisticsFile file(dir.filePath("statistics.json"));
    // Another file in the same directory, which must come through all the moves below unchanged.
    Write(dir.filePath("Quintaro.ini"), "[Game]\nCash=4321\n");
    const QStringList names = {"statistics.json.damaged", "statistics.json.damaged.2",
                               "statistics.json.damaged.3"};
    for (int damage = 0; damage < names.size(); ++damage) {
        Write(file.Path(), "damaged " + QByteArray::number(damage));
        // SetAside returns the bare name, not the path. The first has no number and the second is
        // .2, so there is no .1.
        QCOMPARE(file.SetAside(), names[damage]);
        QVERIFY(!QFile::exists(file.Path()));
    }
    // Checked only after all three moves, since a later one might have overwritten an earlier
    // file.
    for (int damage = 0; damage < names.size(); ++damage)
        QCOMPARE(Contents(dir.filePath(names[damage])), "damaged " + QByteArray::number(damage));
    QCOMPARE(Contents(dir.filePath("Quintaro.ini")), QByteArray("[Game]\nCash=4321\n"));
    // A gap left by a file the player removed is used again; the later ones stay.
    QFile::remove(dir.filePath(names[0]));
    Write(file.Path(), "damaged again");
    // The first free name is taken, not the one after the highest: .damaged again, though .2 and
    // .3 exist.
    QCOMPARE(file.SetAside(), names[0]);
    QCOMPARE(Contents(dir.filePath(names[2])), QByteArray("damaged 2"));
    // Nothing to set aside.
    QCOMPARE(file.SetAside(), QString());
}

void StatisticsFileTest::unwritablePlaceFailsAndLeavesNothing()
{
    QTemporaryDir dir;
    Write(dir.filePath("a file"), "not a directory");
    // A regular file stands where the directory would have to be, so Save fails for any user;
    // taking away write permission would not stop root.
    const StatisticsFile underAFile(dir.filePath("a file/statistics.json"));
    QVERIFY(!underAFile.Save({{true, "quintaro"}, {}, {}}));
    // The braces are needed: with round brackets this line would declare a function taking a
    // function that returns a QString.
    const StatisticsFile nowhere{QString()};
    QVERIFY(!nowhere.Save({{true, "quintaro"}, {}, {}}));
    QCOMPARE(Contents(dir.filePath("a file")), QByteArray("not a directory"));
    // Directories are listed too, so one left behind by a failed Save would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"a file"});
}

// Runs the tests under a QCoreApplication, without a display. The .moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(StatisticsFileTest)
#include "tst_StatisticsFile.moc"
