// qntaro-sim as other tools use it: its commands, output and errors.
#include "game/GameVariant.h"
#include "tests/ReferenceEvaluator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

struct Run {
    int status = -1;
    QByteArray out, err;
};

// Runs the tool once for each argument list, all at the same time (a volume run shared out
// over the machine's cores), and gives their results in the same order.
std::vector<Run> RunSimSideBySide(const std::vector<QStringList>& argumentLists)
{
    std::vector<std::unique_ptr<QProcess>> sims;
    for (const QStringList& args : argumentLists) {
        sims.push_back(std::make_unique<QProcess>());
        sims.back()->setStandardInputFile(QProcess::nullDevice());
        sims.back()->start(QStringLiteral(QNTARO_SIM_PATH), args);
    }
    std::vector<Run> runs;
    for (const auto& sim : sims) {
        if (!sim->waitForFinished(-1) || sim->exitStatus() != QProcess::NormalExit)
            runs.push_back({});
        else
            runs.push_back({sim->exitCode(), sim->readAllStandardOutput(), sim->readAllStandardError()});
    }
    return runs;
}

Run RunSim(const QStringList& args, const QString& inputFile = {})
{
    QProcess sim;
    if (!inputFile.isEmpty())
        sim.setStandardInputFile(inputFile);
    else
        sim.setStandardInputFile(QProcess::nullDevice());
    sim.start(QStringLiteral(QNTARO_SIM_PATH), args);
    if (!sim.waitForFinished(-1) || sim.exitStatus() != QProcess::NormalExit)
        return {};
    return {sim.exitCode(), sim.readAllStandardOutput(), sim.readAllStandardError()};
}

// What the game pays per unit staked, by hand category.
constexpr double GameMultipliers[10] = {0, 500, 200, 100, 50, 20, 10, 5, 3, 2};

// The sanitizer build runs the tool far slower; there the checks use a sample.
bool Quick() { return qEnvironmentVariableIsSet("QNTARO_SIM_QUICK"); }

// Chi-square of observed category counts against the exact five-card odds, with rare
// categories merged until every bin expects at least five hands. Returns the statistic
// and sets the degrees of freedom.
double ChiSquare(const std::array<long long, 10>& observed, long long hands, int& freedom)
{
    const double allHands = 2598960.0;
    std::vector<std::pair<double, double>> bins; // expected, observed; rarest first
    std::array<int, 10> byRarity{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    double expected = 0, seen = 0;
    for (const int category : byRarity) {
        const auto c = static_cast<std::size_t>(category);
        expected += double(ReferenceEvaluator::AllHandsPerCategory[c]) / allHands * double(hands);
        seen += double(observed[c]);
        if (expected >= 5) {
            bins.emplace_back(expected, seen);
            expected = seen = 0;
        }
    }
    if (expected > 0) {
        bins.back().first += expected;
        bins.back().second += seen;
    }
    double statistic = 0;
    for (const auto& [e, o] : bins)
        statistic += (o - e) * (o - e) / e;
    freedom = int(bins.size()) - 1;
    return statistic;
}

} // namespace

// The build runs the volume runs as tests of their own and the other functions by name: a new
// test function goes into one of the two lists in tests/CMakeLists.txt.
class SimulatorTest : public QObject {
    Q_OBJECT

private slots:
    void evalAgreesWithTheReferenceOnEveryHand();
    void evalStopsAtTheFirstBadLine_data();
    void evalStopsAtTheFirstBadLine();
    void dealGivesRealHandsAtTheRightOdds();
    void dealWithASeedRepeatsItself();
    void badArgumentsGiveOneLineAndStatus2_data();
    void badArgumentsGiveOneLineAndStatus2();
    void helpExplainsBothCommands();
    void playStandingPatReturnsThePayTablesExpectation();
    void playWinsDoubleUpsAtTheOddsOfAHigherRank();
    void hintRanksEveryHold();
    void analyzeGivesTheClassicTablesPublishedReturn();
    void analyzeGivesACasinoGamesPublishedFigures_data();
    void analyzeGivesACasinoGamesPublishedFigures();
    void theClassicGameByItsIdIsTheDefault_data();
    void theClassicGameByItsIdIsTheDefault();
    void casinoGamesPlayAtFiveCoins_data();
    void casinoGamesPlayAtFiveCoins();
    void hintHoldsTheJokerInItsGame();
    void strategyPrintsTheChartAndItsFigures_data();
    void strategyPrintsTheChartAndItsFigures();
    void hintNamesTheChartsLine();
    void playingTheBestHoldLandsOnTheExactReturn();
    void playStatsAgreeWithThePlay_data();
    void playStatsAgreeWithThePlay();
    void playStatsOfACasinoGameCountItsRows_data();
    void playStatsOfACasinoGameCountItsRows();
};

void SimulatorTest::evalAgreesWithTheReferenceOnEveryHand()
{
    const long long every = Quick() ? 101 : 1;
    QTemporaryFile input;
    QVERIFY(input.open());
    std::vector<char> expected;
    long long index = 0;
    QByteArray chunk;
    ReferenceEvaluator::ForEachHand([&](const std::array<int, 5>& hand) {
        if (index++ % every != 0)
            return;
        // Highest card first, so the tool has to sort.
        chunk += QByteArray::number(hand[4]) + ' ' + QByteArray::number(hand[3]) + ' '
            + QByteArray::number(hand[2]) + ' ' + QByteArray::number(hand[1]) + "  "
            + QByteArray::number(hand[0]) + '\n';
        expected.push_back(char('0' + ReferenceEvaluator::Category(hand)));
        if (chunk.size() > (1 << 20)) {
            input.write(chunk);
            chunk.clear();
        }
    });
    input.write(chunk);
    input.close();

    const Run run = RunSim({"eval"}, input.fileName());
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), qsizetype(expected.size() + 1)); // and a final empty piece
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (lines[qsizetype(i)] != QByteArray(1, expected[i]))
            QFAIL(qPrintable(QString("line %1: got '%2', expected %3")
                                 .arg(i + 1).arg(QString(lines[qsizetype(i)])).arg(expected[i])));
    }
}

void SimulatorTest::evalStopsAtTheFirstBadLine_data()
{
    QTest::addColumn<QByteArray>("badLine");
    QTest::newRow("four codes") << QByteArray("1 2 3 4");
    QTest::newRow("six codes") << QByteArray("1 2 3 4 5 6");
    QTest::newRow("code 53") << QByteArray("1 2 3 4 53");
    QTest::newRow("code 0") << QByteArray("0 1 2 3 4");
    QTest::newRow("words") << QByteArray("ace king queen jack ten");
    QTest::newRow("empty line") << QByteArray("");
}

void SimulatorTest::evalStopsAtTheFirstBadLine()
{
    QFETCH(QByteArray, badLine);
    QTemporaryFile input;
    QVERIFY(input.open());
    input.write("10 11 12 13 1\n" + badLine + "\n1 14 27 40 2\n");
    input.close();
    const Run run = RunSim({"eval"}, input.fileName());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray("1\n"));
    QVERIFY2(run.err.contains("line 2"), run.err.constData());
}

void SimulatorTest::dealGivesRealHandsAtTheRightOdds()
{
    const long long hands = Quick() ? 3000 : 200000;
    const Run run = RunSim({"deal", "--hands", QString::number(hands), "--seed", "2026", "--print"});
    QCOMPARE(run.status, 0);
    QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), qsizetype(hands + 1));

    const QJsonObject summary = QJsonDocument::fromJson(lines.takeLast()).object();
    QCOMPARE(summary.value("hands").toInteger(), hands);
    QVERIFY(summary.value("seconds").toDouble() > 0);
    QVERIFY(summary.value("hands_per_second").toDouble() > 0);

    std::array<long long, 10> perCategory{};
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        QCOMPARE(fields.size(), 6);
        std::array<int, 5> hand{};
        for (std::size_t k = 0; k < 5; ++k)
            hand[k] = fields[qsizetype(k)].toInt();
        std::array<int, 5> sorted = hand;
        std::sort(sorted.begin(), sorted.end());
        QVERIFY2(sorted[0] >= 1 && sorted[4] <= 52, line.constData());
        QVERIFY2(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), line.constData());
        const int category = fields[5].toInt();
        QCOMPARE(category, ReferenceEvaluator::Category(hand));
        ++perCategory[std::size_t(category)];
    }
    const QJsonArray counted = summary.value("categories").toArray();
    QCOMPARE(counted.size(), 10);
    for (int c = 0; c < 10; ++c)
        QCOMPARE(counted[c].toInteger(), perCategory[std::size_t(c)]);

    int freedom = 0;
    const double statistic = ChiSquare(perCategory, hands, freedom);
    // Chi-square at the 0.1 % level; the seed is fixed, so this never flickers.
    const double critical[] = {0, 10.83, 13.82, 16.27, 18.47, 20.52, 22.46, 24.32, 26.12, 27.88};
    qInfo("chi-square %.2f with %d degrees of freedom over %lld hands", statistic, freedom, hands);
    QVERIFY2(statistic < critical[freedom],
             qPrintable(QString("chi-square %1 with %2 degrees of freedom").arg(statistic).arg(freedom)));
}

void SimulatorTest::dealWithASeedRepeatsItself()
{
    const QStringList args{"deal", "--seed", "77", "--hands", "40", "--print"};
    const Run first = RunSim(args);
    const Run second = RunSim(args);
    QCOMPARE(first.status, 0);
    const auto handsOf = [](const Run& run) {
        QList<QByteArray> lines = run.out.trimmed().split('\n');
        lines.removeLast(); // the summary carries the time
        return lines;
    };
    QCOMPARE(handsOf(first), handsOf(second));
    QCOMPARE(handsOf(first).size(), 40);
    QVERIFY(handsOf(RunSim({"deal", "--seed", "78", "--hands", "40", "--print"})) != handsOf(first));

    // Without --print only the summary line.
    const Run quiet = RunSim({"deal", "--hands", "3", "--seed", "77"});
    QCOMPARE(quiet.out.count('\n'), 1);
    QVERIFY(quiet.out.startsWith("{\"hands\":3,\"categories\":["));
}

void SimulatorTest::badArgumentsGiveOneLineAndStatus2_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"shuffle"};
    QTest::newRow("eval with an argument") << QStringList{"eval", "x"};
    QTest::newRow("deal without hands") << QStringList{"deal"};
    QTest::newRow("hands without a number") << QStringList{"deal", "--hands"};
    QTest::newRow("zero hands") << QStringList{"deal", "--hands", "0"};
    QTest::newRow("hands not a number") << QStringList{"deal", "--hands", "ten"};
    QTest::newRow("negative seed") << QStringList{"deal", "--hands", "5", "--seed", "-1"};
    QTest::newRow("seed too large") << QStringList{"deal", "--hands", "5", "--seed", "18446744073709551616"};
    QTest::newRow("unknown option") << QStringList{"deal", "--hands", "5", "--fast"};
    QTest::newRow("deal does not hold") << QStringList{"deal", "--hands", "5", "--hold", "all"};
    QTest::newRow("play does not print") << QStringList{"play", "--hands", "5", "--print"};
    QTest::newRow("unknown hold") << QStringList{"play", "--hands", "5", "--hold", "some"};
    QTest::newRow("hold without a value") << QStringList{"play", "--hands", "5", "--hold"};
    QTest::newRow("unknown double") << QStringList{"play", "--hands", "5", "--double", "twice"};
    QTest::newRow("hint of four cards") << QStringList{"hint", "1", "2", "3", "4"};
    QTest::newRow("hint of six cards") << QStringList{"hint", "1", "2", "3", "4", "5", "6"};
    QTest::newRow("hint with a card twice") << QStringList{"hint", "1", "2", "3", "4", "1"};
    QTest::newRow("hint with code 53") << QStringList{"hint", "1", "2", "3", "4", "53"};
    QTest::newRow("hint with code 0") << QStringList{"hint", "0", "2", "3", "4", "5"};
    QTest::newRow("hint with a word") << QStringList{"hint", "1", "2", "3", "4", "ace"};
    QTest::newRow("pay table of eight") << QStringList{"analyze", "--paytable", "800,50,25,9,6,4,3,2"};
    QTest::newRow("pay table of ten") << QStringList{"analyze", "--paytable", "800,50,25,9,6,4,3,2,1,1"};
    QTest::newRow("negative multiplier") << QStringList{"analyze", "--paytable", "800,50,25,9,6,4,3,2,-1"};
    QTest::newRow("multiplier too large") << QStringList{"hint", "1", "2", "3", "4", "5", "--paytable", "800,50,25,9,6,4,3,2,1000001"};
    QTest::newRow("pay table without a value") << QStringList{"analyze", "--paytable"};
    QTest::newRow("zero threads") << QStringList{"analyze", "--threads", "0"};
    QTest::newRow("analyze takes no cards") << QStringList{"analyze", "1"};
    QTest::newRow("unknown game") << QStringList{"analyze", "--game", "pai-gow"};
    QTest::newRow("game without an id") << QStringList{"hint", "1", "2", "3", "4", "5", "--game"};
    QTest::newRow("game and pay table") << QStringList{"analyze", "--game", "jacks-9-6", "--paytable", "800,50,25,9,6,4,3,2,1"};
    QTest::newRow("pay table and game") << QStringList{"hint", "1", "2", "3", "4", "5", "--paytable", "800,50,25,9,6,4,3,2,1", "--game", "jacks-9-6"};
    QTest::newRow("joker in a game without it") << QStringList{"hint", "1", "2", "3", "4", "53", "--game", "deuces-wild"};
    QTest::newRow("code 54 with the joker") << QStringList{"hint", "1", "2", "3", "4", "54", "--game", "joker-poker"};
    QTest::newRow("play an unknown game") << QStringList{"play", "--hands", "5", "--game", "keno"};
}

void SimulatorTest::badArgumentsGiveOneLineAndStatus2()
{
    QFETCH(QStringList, args);
    const Run run = RunSim(args);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
}

void SimulatorTest::helpExplainsBothCommands()
{
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"deal", "--help"}}) {
        const Run run = RunSim(args);
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains("qntaro-sim eval"));
        QVERIFY(run.out.contains("qntaro-sim deal --hands N [--seed S] [--print]"));
        QVERIFY(run.out.contains("qntaro-sim play --hands N [--seed S] [--hold all|none|pairs|best]"));
        QVERIFY(run.out.contains("qntaro-sim hint C1 C2 C3 C4 C5 [--all]"));
        QVERIFY(run.out.contains("qntaro-sim analyze [--paytable M1,...,M9]"));
    }
    // The games and the classic pay table as the catalogue has them.
    const QString help = RunSim({"--help"}).out;
    for (const GameVariant& game : GameVariants())
        QVERIFY2(help.contains(QString::fromUtf8(game.id.data(), qsizetype(game.id.size()))),
                 game.id.data());
    QVERIFY(help.contains(" 500,200,100,50,20,10,5,3,2\n"));
    QVERIFY(help.contains("joker-poker (53 cards, 2,869,685 deals)"));
}

namespace {
QJsonObject PlaySummary(const QStringList& args)
{
    const Run run = RunSim(QStringList{"play"} + args);
    if (run.status != 0 || run.out.count('\n') != 1)
        return {};
    return QJsonDocument::fromJson(run.out).object();
}
} // namespace

void SimulatorTest::playStandingPatReturnsThePayTablesExpectation()
{
    const long long hands = Quick() ? 2000 : 200000;
    const QJsonObject summary =
        PlaySummary({"--hands", QString::number(hands), "--seed", "11", "--hold", "all", "--double", "never"});
    QCOMPARE(summary.value("hands").toInteger(), hands);
    QCOMPARE(summary.value("staked").toInteger(), hands);
    QCOMPARE(summary.value("doubles_won").toInteger() + summary.value("doubles_lost").toInteger(), 0);

    // The exact return of a dealt hand kept as it is, and the spread of one hand's pay.
    double mean = 0, square = 0;
    for (int c = 0; c < 10; ++c) {
        const double p = double(ReferenceEvaluator::AllHandsPerCategory[std::size_t(c)]) / 2598960.0;
        mean += p * GameMultipliers[c];
        square += p * GameMultipliers[c] * GameMultipliers[c];
    }
    const double standardError = std::sqrt((square - mean * mean) / double(hands));
    const double measured = summary.value("return").toDouble();
    qInfo("stand-pat return %.4f, exact %.4f, standard error %.4f", measured, mean, standardError);
    QVERIFY(std::abs(measured - mean) < 4 * standardError);
    QCOMPARE(summary.value("paid").toInteger(),
             static_cast<long long>(std::llround(measured * double(hands))));
}

void SimulatorTest::playWinsDoubleUpsAtTheOddsOfAHigherRank()
{
    const long long hands = Quick() ? 2000 : 100000;
    const QJsonObject summary =
        PlaySummary({"--hands", QString::number(hands), "--seed", "12", "--hold", "pairs", "--double", "once"});
    const double won = double(summary.value("doubles_won").toInteger());
    const double lost = double(summary.value("doubles_lost").toInteger());
    // Of the 51 cards left beside the dealer's, on average 24 rank strictly higher.
    const double exact = 24.0 / 51.0;
    const double picks = won + lost;
    QVERIFY(picks > 0);
    const double standardError = std::sqrt(exact * (1 - exact) / picks);
    qInfo("double-up picks won %.4f of %.0f, exact %.4f", won / picks, picks, exact);
    QVERIFY(std::abs(won / picks - exact) < 4 * standardError);
}

namespace {
QJsonObject LastLineOf(const Run& run)
{
    return QJsonDocument::fromJson(run.out.trimmed().split('\n').last()).object();
}

QJsonObject Analyze(const QStringList& args)
{
    const Run run = RunSim(QStringList{"analyze"} + args);
    return run.status == 0 ? LastLineOf(run) : QJsonObject();
}
} // namespace

void SimulatorTest::hintRanksEveryHold()
{
    // Jack of hearts, five of clubs, jack of diamonds, eight of spades, king of hearts.
    const Run run = RunSim({"hint", "11", "31", "24", "47", "13", "--all"});
    QCOMPARE(run.status, 0);
    QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + 32 + 1);
    const QJsonObject summary = QJsonDocument::fromJson(lines.takeLast()).object();
    QCOMPARE(summary.value("best").toArray(), QJsonArray({11, 24})); // the pair, in slot order
    QVERIFY(summary.value("seconds").toDouble() > 0);
    QVERIFY(lines.takeFirst().startsWith("best hold: 11 24 (2 cards), expected payout "));

    // Best first, each hold once: its value, then the held codes.
    const double ev = summary.value("ev").toDouble();
    double previous = ev;
    std::set<QByteArray> holds;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        QVERIFY2(fields.size() >= 4 && fields[2] == "hold", line.constData());
        const double value = fields[1].toDouble();
        QVERIFY2(value <= previous, line.constData());
        previous = value;
        holds.insert(fields.mid(3).join(' '));
    }
    QCOMPARE(holds.size(), std::size_t(32));
    QVERIFY(lines.first().simplified().startsWith("1. "));
    QCOMPARE(lines.first().simplified().split(' ')[1].toDouble(), ev);
    QVERIFY(holds.count("nothing") && holds.count("11 31 24 47 13"));
}

void SimulatorTest::analyzeGivesTheClassicTablesPublishedReturn()
{
    const Run run = RunSim({"analyze", "--paytable", "800,50,25,9,6,4,3,2,1"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("double-up, one pick: 0.941176471"));
    const QJsonObject summary = LastLineOf(run);
    QCOMPARE(std::round(summary.value("return").toDouble() * 1e6) / 1e6, 0.995439);
    const QJsonArray categories = summary.value("categories").toArray();
    QCOMPARE(categories.size(), 10);
    double total = 0;
    for (const QJsonValue p : categories)
        total += p.toDouble();
    QVERIFY(std::abs(total - 1) < 1e-9);
    // Printed to at least nine significant digits.
    const QByteArray printed = run.out.mid(run.out.indexOf("\"return\":") + 9).split(',').first();
    QVERIFY2(printed.size() >= 11, printed.constData());
}

void SimulatorTest::analyzeGivesACasinoGamesPublishedFigures_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("categories");
    QTest::addColumn<double>("expectedReturn"); // as the published tables give it
    QTest::addColumn<double>("variance");
    QTest::newRow("Jacks or Better 9/6") << "jacks-9-6" << "Jacks or Better 9/6" << 10 << 0.995439 << 19.51;
    QTest::newRow("Jacks or Better 8/5") << "jacks-8-5" << "Jacks or Better 8/5" << 10 << 0.972984 << 19.32;
    QTest::newRow("Double Double Bonus") << "double-double-bonus-9-6" << "Double Double Bonus 9/6" << 14 << 0.989808 << 41.98;
    QTest::newRow("Deuces Wild") << "deuces-wild" << "Deuces Wild" << 11 << 1.007620 << 25.84;
    QTest::newRow("Joker Poker") << "joker-poker" << "Joker Poker" << 12 << 1.006463 << 26.24;
}

void SimulatorTest::analyzeGivesACasinoGamesPublishedFigures()
{
    QFETCH(QString, game);
    QFETCH(QString, name);
    QFETCH(int, categories);
    QFETCH(double, expectedReturn);
    QFETCH(double, variance);
    const Run run = RunSim({"analyze", "--game", game});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith("game: " + name.toUtf8() + '\n'));
    const QJsonObject summary = LastLineOf(run);
    QCOMPARE(std::round(summary.value("return").toDouble() * 1e6) / 1e6, expectedReturn);
    QCOMPARE(std::round(summary.value("variance").toDouble() * 100) / 100, variance);
    QCOMPARE(summary.value("categories").toArray().size(), categories);
}

void SimulatorTest::casinoGamesPlayAtFiveCoins_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("categories");
    QTest::newRow("Bonus Poker") << "bonus-8-5" << 12;
    QTest::newRow("Deuces Wild") << "deuces-wild" << 11;
    QTest::newRow("Joker Poker") << "joker-poker" << 12;
}

void SimulatorTest::casinoGamesPlayAtFiveCoins()
{
    QFETCH(QString, game);
    QFETCH(int, categories);
    const int hands = 400;
    const Run run = RunSim({"play", "--hands", QString::number(hands), "--seed", "7", "--hold",
                            "best", "--double", "once", "--game", game});
    QCOMPARE(run.status, 0); // the game's rules held after every hand
    const QJsonObject summary = LastLineOf(run);
    QCOMPARE(summary.value("staked").toInteger(), 5 * hands);
    const QJsonArray finalHands = summary.value("categories").toArray();
    QCOMPARE(finalHands.size(), categories);
    qint64 counted = 0;
    for (const QJsonValue& count : finalHands)
        counted += count.toInteger();
    QCOMPARE(counted, qint64(hands));
}

void SimulatorTest::hintHoldsTheJokerInItsGame()
{
    // The joker with four to a royal in spades: hold all but the odd card.
    const Run run = RunSim({"hint", "53", "49", "50", "51", "3", "--game", "joker-poker"});
    QCOMPARE(run.status, 0);
    QCOMPARE(LastLineOf(run).value("best").toArray(), QJsonArray({53, 49, 50, 51}));
}

void SimulatorTest::strategyPrintsTheChartAndItsFigures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("charts");
    QTest::newRow("all three") << QStringList{"--game", "deuces-wild"} << "deuces-wild" << 3;
    QTest::newRow("a pay table") << QStringList{"--paytable", "800,50,25,9,6,4,3,2,1", "--tier", "expert"}
                                 << "custom" << 1;
}

void SimulatorTest::strategyPrintsTheChartAndItsFigures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, game);
    QFETCH(int, charts);
    const Run run = RunSim(QStringList{"strategy"} + args);
    QCOMPARE(run.status, 0);
    QList<QJsonObject> jsonLines;
    for (const QByteArray& line : run.out.split('\n'))
        if (line.startsWith('{'))
            jsonLines << QJsonDocument::fromJson(line).object();
    QCOMPARE(jsonLines.size(), charts);
    for (const QJsonObject& chart : jsonLines) {
        QCOMPARE(chart.value("game").toString(), game);
        const QJsonArray lines = chart.value("lines").toArray();
        const QString tier = chart.value("tier").toString();
        QVERIFY(lines.size() <= (tier == "beginner" ? 15 : tier == "intermediate" ? 30 : 60));
        QVERIFY(!lines.isEmpty());
        double givenAway = 0;
        for (const QJsonValue& line : lines) {
            QVERIFY(!line["line"].toString().isEmpty());
            QVERIFY(line["decides"].toDouble() > 0);
            givenAway += line["gives_away"].toDouble();
        }
        const double chartReturn = chart.value("return").toDouble();
        const double perfect = chart.value("perfect").toDouble();
        QVERIFY(chartReturn > 0.9 && chartReturn <= perfect);
        // The lines give away the loss, less what discarding the rest gives away.
        QVERIFY(givenAway <= perfect - chartReturn + 1e-6);
    }
    if (game == "custom") // the 9/6 table given by hand
        QCOMPARE(jsonLines.front().value("perfect").toDouble(), 0.995439044);
}

void SimulatorTest::hintNamesTheChartsLine()
{
    // 4 to a royal flush in hearts with a pair of kings: the chart keeps the royal draw.
    const Run run = RunSim({"hint", "--game", "jacks-9-6", "--tier", "beginner", "13", "52", "12", "11", "10"});
    QCOMPARE(run.status, 0);
    const QJsonObject json = LastLineOf(run);
    QCOMPARE(json.value("chart_hold").toArray(), QJsonArray({13, 12, 11, 10}));
    QCOMPARE(json.value("best_hold").toArray(), QJsonArray({13, 12, 11, 10}));
    QVERIFY(json.value("line").toString().contains("royal flush"));
    QCOMPARE(json.value("chart_value").toDouble(), json.value("best_value").toDouble());
    QVERIFY(run.out.contains("beginner chart: hold 13 12 11 10"));
}

void SimulatorTest::theClassicGameByItsIdIsTheDefault_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("analyze") << QStringList{"analyze"};
    QTest::newRow("hint") << QStringList{"hint", "1", "14", "27", "40", "2", "--all"};
    QTest::newRow("play") << QStringList{"play", "--hands", "300", "--seed", "5", "--hold", "best", "--stats"};
}

void SimulatorTest::theClassicGameByItsIdIsTheDefault()
{
    QFETCH(QStringList, args);
    const auto withoutTime = [](QByteArray out) {
        return out.left(out.lastIndexOf("\"seconds\""));
    };
    const Run byDefault = RunSim(args);
    const Run byId = RunSim(args + QStringList{"--game", "quintaro"});
    QCOMPARE(byId.status, 0);
    QCOMPARE(withoutTime(byId.out), withoutTime(byDefault.out));
    QVERIFY(!byId.out.contains("variance"));
}

void SimulatorTest::playingTheBestHoldLandsOnTheExactReturn()
{
    const QJsonObject exact = Analyze({});
    const QJsonArray odds = exact.value("categories").toArray();
    QCOMPARE(odds.size(), 10);
    double mean = 0, square = 0;
    for (int c = 0; c < 10; ++c) {
        mean += odds[c].toDouble() * GameMultipliers[c];
        square += odds[c].toDouble() * GameMultipliers[c] * GameMultipliers[c];
    }
    QVERIFY(std::abs(mean - exact.value("return").toDouble()) < 1e-9);

    // A million hands in two runs of different seeds, side by side.
    const long long hands = Quick() ? 20000 : 1000000;
    const QString half = QString::number(hands / 2);
    long long staked = 0, paid = 0;
    for (const Run& run : RunSimSideBySide({{"play", "--hands", half, "--seed", "2027", "--hold", "best"},
                                            {"play", "--hands", half, "--seed", "2028", "--hold", "best"}})) {
        QCOMPARE(run.status, 0);
        const QJsonObject summary = LastLineOf(run);
        QCOMPARE(summary.value("hands").toInteger(), hands / 2);
        staked += summary.value("staked").toInteger();
        paid += summary.value("paid").toInteger();
    }
    QCOMPARE(staked, hands);
    const double standardError = std::sqrt((square - mean * mean) / double(hands));
    const double measured = double(paid) / double(staked);
    qInfo("best-hold return %.5f over %lld hands, exact %.5f, standard error %.5f", measured,
          hands, mean, standardError);
    QVERIFY(std::abs(measured - mean) < 4 * standardError);
}

void SimulatorTest::playStatsAgreeWithThePlay_data()
{
    QTest::addColumn<QString>("hold");
    QTest::addColumn<QString>("doubling");
    QTest::newRow("the best hold") << "best" << "never";
    QTest::newRow("pairs, doubling once") << "pairs" << "once";
}

// --stats: the recorder's figures agree with the summary's own, the best hold gives
// nothing away, and a cruder hold says what it gave away.
void SimulatorTest::playStatsAgreeWithThePlay()
{
    QFETCH(QString, hold);
    QFETCH(QString, doubling);
    const QJsonObject summary = PlaySummary({"--hands", Quick() ? "300" : "3000", "--seed", "11",
                                             "--hold", hold, "--double", doubling, "--stats"});
    QVERIFY(!summary.isEmpty());
    const QJsonObject stats = summary.value("stats").toObject();
    for (const char* key : {"hands", "staked", "paid"})
        QCOMPARE(stats.value(key), summary.value(key));
    // The summary gives the return to six places.
    QVERIFY(std::abs(stats.value("return").toDouble() - summary.value("return").toDouble()) < 5e-7);
    QCOMPARE(stats.value("final_hands"), summary.value("categories"));
    QCOMPARE(stats.value("net").toDouble(),
             summary.value("paid").toDouble() - summary.value("staked").toDouble());
    const QJsonObject doubles = stats.value("double_ups").toObject();
    QCOMPARE(doubles.value("won"), summary.value("doubles_won"));
    QCOMPARE(doubles.value("lost"), summary.value("doubles_lost"));
    const QJsonObject holds = stats.value("holds").toObject();
    QCOMPARE(holds.value("best").toDouble() + holds.value("other").toDouble(),
             summary.value("hands").toDouble());
    if (hold == "best") {
        QCOMPARE(holds.value("other").toInt(), 0);
        QCOMPARE(holds.value("given_away").toDouble(), 0.0);
    } else {
        QVERIFY(holds.value("other").toInt() > 0);
        QVERIFY(holds.value("given_away").toDouble() > 0.0);
        const QJsonObject costliest = holds.value("costliest").toObject();
        QVERIFY(costliest.value("cost").toDouble() > 0.0);
        QCOMPARE(costliest.value("dealt").toArray().size(), 5);
        QVERIFY(costliest.value("held").toArray() != costliest.value("best").toArray());
    }
}

void SimulatorTest::playStatsOfACasinoGameCountItsRows_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("categories");
    QTest::newRow("Deuces Wild") << "deuces-wild" << 11;
    QTest::newRow("Joker Poker, the joker in the deck") << "joker-poker" << 12;
    QTest::newRow("Double Double Bonus, thirteen rows") << "double-double-bonus-9-6" << 14;
}

// --game with --stats: the figures of the game's own final hands, five coins a hand, and a
// crude hold judged against the game's best.
void SimulatorTest::playStatsOfACasinoGameCountItsRows()
{
    QFETCH(QString, game);
    QFETCH(int, categories);
    const QJsonObject summary = PlaySummary({"--game", game, "--hands", "400", "--seed", "5",
                                             "--hold", "pairs", "--stats"});
    QVERIFY(!summary.isEmpty());
    const QJsonObject stats = summary.value("stats").toObject();
    QCOMPARE(stats.value("final_hands").toArray().size(), categories);
    QCOMPARE(stats.value("final_hands"), summary.value("categories"));
    for (const char* key : {"hands", "staked", "paid", "return"})
        QCOMPARE(stats.value(key), summary.value(key));
    QCOMPARE(stats.value("staked").toInt(), 5 * 400);
    QVERIFY(stats.value("best_final_hand").toInt() < categories);
    const QJsonObject holds = stats.value("holds").toObject();
    QCOMPARE(holds.value("best").toInt() + holds.value("other").toInt(), 400);
    QVERIFY(holds.value("given_away").toDouble() > 0.0);
}

QTEST_GUILESS_MAIN(SimulatorTest)
#include "tst_Simulator.moc"
