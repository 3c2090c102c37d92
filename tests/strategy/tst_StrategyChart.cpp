// Strategy charts: their figures add up and match perfect play's analysis, a plain chart
// player going through every deal agrees with them, and they hold known deals as the
// published charts do.
#include "tests/CardNotation.h"

#include "game/GameVariant.h"
#include "strategy/Binomial.h"
#include "strategy/KeptCharts.h"
#include "strategy/Parallel.h"
#include "strategy/PatternWords.h"
#include "strategy/PayTableReturn.h"
#include "strategy/StrategyChart.h"

#include <QtTest>

#include <map>
#include <memory>

using namespace Strategy;

namespace {

struct GameCharts {
    std::unique_ptr<ChartDeals> deals;
    std::array<StrategyChart, 3> charts;
    std::unique_ptr<DrawCounts> counts;
    std::unique_ptr<PayoutSums> sums;
};

QByteArray KeptChartsText(const QString& id)
{
    QFile file(QStringLiteral(QNTARO_CHARTS_DIR "/") + id + ".txt");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game's charts as the program keeps them, which keptChartsMatchTheGenerator checks
// against the generator, read once per game for all the rows that read them.
const GameCharts& ChartsOf(const QString& id)
{
    static std::map<QString, GameCharts> cache;
    auto& entry = cache[id];
    if (!entry.deals) {
        const GameVariant* game = FindGameVariant(id.toStdString());
        Q_ASSERT(game);
        entry.deals = std::make_unique<ChartDeals>(game->payTable, UsefulThreads());
        const auto kept = ReadKeptCharts(KeptChartsText(id).toStdString());
        Q_ASSERT(kept);
        for (std::size_t t = 0; t < entry.charts.size(); ++t)
            entry.charts[t] = (*kept)[t].chart;
        entry.counts = std::make_unique<DrawCounts>(game->payTable);
        entry.sums = std::make_unique<PayoutSums>(*entry.counts, game->payTable);
    }
    return entry;
}

} // namespace

class StrategyChartTest : public QObject {
    Q_OBJECT

private slots:
    void figuresAddUp_data();
    void figuresAddUp();
    void publishedDealsAreHeldAsTheChartsSay_data();
    void publishedDealsAreHeldAsTheChartsSay();
    void patternsKeepTheirKeys();
    void keptChartsMatchTheGenerator_data();
    void keptChartsMatchTheGenerator();
    void aPlainChartPlayerAgreesOnEveryDeal_data();
    void aPlainChartPlayerAgreesOnEveryDeal();
};

void StrategyChartTest::figuresAddUp_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<double>("beginnerAtLeast");
    QTest::addColumn<double>("intermediateAtLeast");
    QTest::addColumn<double>("expertAtLeast");
    // Floors a change must not fall below. 9/6 Jacks or Better: the best hand-made chart of
    // 15 lines (0.99460) and the best generated ones of 30 and 60 (0.995421, 0.995436) we
    // know of; Deuces Wild: the simple strategy card of 27 lines (1.0071).
    QTest::newRow("jacks-9-6") << "jacks-9-6" << 0.99460 << 0.995421 << 0.995436;
    QTest::newRow("deuces-wild") << "deuces-wild" << 0.994 << 1.0071 << 1.0074;
    QTest::newRow("joker-poker") << "joker-poker" << 0.998 << 1.0055 << 1.0059;
}

void StrategyChartTest::figuresAddUp()
{
    QFETCH(QString, game);
    QFETCH(double, beginnerAtLeast);
    QFETCH(double, intermediateAtLeast);
    QFETCH(double, expertAtLeast);
    const GameCharts& charts = ChartsOf(game);
    const PayTable& payTable = FindGameVariant(game.toStdString())->payTable;
    const double perfect = AnalyzePayTable(DrawCounts(payTable), payTable, 2).expectedReturn;
    const std::array<double, 3> floors{beginnerAtLeast, intermediateAtLeast, expertAtLeast};
    double shorter = 0;
    for (std::size_t t = 0; t < 3; ++t) {
        const StrategyChart& chart = charts.charts[t];
        const ChartFigures figures = MeasureChart(*charts.deals, chart);
        QVERIFY(int(chart.lines.size()) <= MaxLines(chart.tier));
        QVERIFY(qAbs(figures.perfectReturn - perfect) < 1e-12);
        QVERIFY(figures.chartReturn <= perfect + 1e-12);
        QVERIFY2(figures.chartReturn >= floors[t], qPrintable(QString::number(figures.chartReturn, 'f', 9)));
        QVERIFY(figures.chartReturn >= shorter - 1e-12);
        shorter = figures.chartReturn;
        // Every deal is decided once, and what the lines give away is all that is lost.
        double decided = figures.discardAll.decides, givenAway = figures.discardAll.givesAway;
        for (const LineFigures& line : figures.lines) {
            decided += line.decides;
            givenAway += line.givesAway;
            QVERIFY(line.givesAway >= -1e-15);
        }
        QVERIFY(qAbs(decided - 1) < 1e-12);
        QVERIFY(qAbs(perfect - figures.chartReturn - givenAway) < 1e-9);
    }
}

void StrategyChartTest::publishedDealsAreHeldAsTheChartsSay_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("tier");
    QTest::addColumn<QString>("dealt");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("lineSays"); // a pattern the deciding line's words match
    const int beginner = int(ChartTier::Beginner), expert = int(ChartTier::Expert);
    for (const int tier : {beginner, int(ChartTier::Intermediate), expert}) {
        const QByteArray t = QByteArray::number(tier);
        QTest::newRow("jacks 4 to a royal over a high pair " + t)
            << "jacks-9-6" << tier << "KH KS QH JH TH" << "KH QH JH TH" << "royal flush";
        QTest::newRow("jacks 4 to a royal over a flush " + t)
            << "jacks-9-6" << tier << "AH KH QH JH 3H" << "AH KH QH JH" << "royal flush";
        QTest::newRow("jacks a low pair over 4 to an outside straight " + t)
            << "jacks-9-6" << tier << "5H 5S 6D 7C 8H" << "5H 5S" << "pair";
        QTest::newRow("jacks a high pair over 4 to a flush " + t)
            << "jacks-9-6" << tier << "JH JS 3H 7H 9H" << "JH JS" << "pair|paying hand";
        QTest::newRow("jacks three of a kind " + t)
            << "jacks-9-6" << tier << "7H 7S 7D KH 2C" << "7H 7S 7D" << "Three|or better";
        QTest::newRow("jacks two pair " + t)
            << "jacks-9-6" << tier << "8H 8S 3D 3C KH" << "8H 8S 3D 3C" << "Two pair|or better";
        QTest::newRow("jacks a straight stands " + t)
            << "jacks-9-6" << tier << "9H TS JD QC KH" << "9H TS JD QC KH" << "Straight|or better";
        QTest::newRow("deuces two deuces and 2 to a royal " + t)
            << "deuces-wild" << tier << "2H 2S KH QH 7C" << "2H 2S KH QH" << "Two deuces";
        QTest::newRow("deuces four deuces stand " + t)
            << "deuces-wild" << tier << "2H 2S 2D 2C 9H" << "2H 2S 2D 2C" << "Four deuces";
        QTest::newRow("joker the joker makes three of a kind " + t)
            << "joker-poker" << tier << "JK KH KS 5D 9C" << "JK KH KS" << "Joker";
    }
    QTest::newRow("jacks 4 to a flush over KQ unsuited, expert")
        << "jacks-9-6" << expert << "KH 3H 7H 9H QS" << "KH 3H 7H 9H" << "flush";
    QTest::newRow("jacks KQJ unsuited, expert")
        << "jacks-9-6" << expert << "KH QS JD 5C 3H" << "KH QS JD" << "KQJ";
    QTest::newRow("jacks nothing to hold, beginner")
        << "jacks-9-6" << beginner << "2H 5S 7D 9C 4H" << "" << "";
}

void StrategyChartTest::publishedDealsAreHeldAsTheChartsSay()
{
    QFETCH(QString, game);
    QFETCH(int, tier);
    QFETCH(QString, dealt);
    QFETCH(QString, held);
    QFETCH(QString, lineSays);
    const GameCharts& charts = ChartsOf(game);
    const StrategyChart& chart = charts.charts[std::size_t(tier)];
    const std::vector<CardCode> codes = CodesOf(dealt);
    DealtHand deal{};
    std::copy(codes.begin(), codes.end(), deal.begin());

    const ChartChoice choice = ChartReader(charts.deals->Rules(), chart.lines)
                                   .Choose(deal, charts.counts->Categories().OfDeal(deal));
    // Of holds worth the same (four deuces with or without the fifth card), any will do.
    unsigned heldSlots = 0;
    for (const QString& card : held.split(' ', Qt::SkipEmptyParts))
        heldSlots |= 1u << dealt.split(' ').indexOf(card);
    const PayoutSums& sums = *charts.sums;
    QCOMPARE(ValueHold(sums, deal, choice.hold).totalPayout * ValueHold(sums, deal, heldSlots).draws,
             ValueHold(sums, deal, heldSlots).totalPayout * ValueHold(sums, deal, choice.hold).draws);
    const QString line = choice.line
        ? QString::fromStdString(PatternText(chart.lines[*choice.line], charts.deals->Rules()))
        : QString();
    QVERIFY2(line.contains(QRegularExpression(lineSays, QRegularExpression::CaseInsensitiveOption)),
             qPrintable(line));
    QCOMPARE(choice.line.has_value(), !held.isEmpty());
}

void StrategyChartTest::patternsKeepTheirKeys()
{
    // The charts kept as data name their lines by key.
    for (const QString game : {"jacks-9-6", "deuces-wild"})
        for (const HoldPattern& pattern : ChartsOf(game).deals->Patterns())
            QVERIFY(HoldPattern::FromKey(pattern.Key()) == pattern);
}

void StrategyChartTest::keptChartsMatchTheGenerator_data()
{
    QTest::addColumn<QString>("game");
    for (const GameVariant& game : GameVariants())
        QTest::newRow(game.id.data()) << QString::fromUtf8(game.id.data(), qsizetype(game.id.size()));
}

void StrategyChartTest::keptChartsMatchTheGenerator()
{
    // The charts the window and the hint read are those the generator makes now. After a
    // change to the generator, QNTARO_WRITE_CHARTS=1 writes them anew.
    QFETCH(QString, game);
    const ChartDeals deals(FindGameVariant(game.toStdString())->payTable, UsefulThreads());
    const std::array<StrategyChart, 3> generated = GenerateCharts(deals);
    KeptCharts kept;
    for (std::size_t t = 0; t < kept.size(); ++t)
        kept[t] = {generated[t], MeasureChart(deals, generated[t])};
    const QByteArray fresh = QByteArray::fromStdString(WriteKeptCharts(kept));
    if (qEnvironmentVariableIsSet("QNTARO_WRITE_CHARTS")) {
        QFile file(QStringLiteral(QNTARO_CHARTS_DIR "/") + game + ".txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fresh);
        return;
    }
    const QByteArray stored = KeptChartsText(game);
    QCOMPARE(stored, fresh);
    const auto read = ReadKeptCharts(stored.toStdString());
    QVERIFY(read);
    for (std::size_t t = 0; t < kept.size(); ++t)
        QVERIFY((*read)[t].chart.lines == generated[t].lines);
}

void StrategyChartTest::aPlainChartPlayerAgreesOnEveryDeal_data()
{
    QTest::addColumn<QString>("game");
    QTest::newRow("jacks-9-6") << "jacks-9-6";
    QTest::newRow("deuces-wild") << "deuces-wild";
}

void StrategyChartTest::aPlainChartPlayerAgreesOnEveryDeal()
{
    // Every one of the 2,598,960 deals, not one per suit class, read down the chart as a
    // player would, each hold valued on its own.
    QFETCH(QString, game);
    const GameCharts& charts = ChartsOf(game);
    const DrawCounts& counts = *charts.counts;
    const PayoutSums& sums = *charts.sums;
    const ChartRules& rules = charts.deals->Rules();
    constexpr std::size_t Tiers = 3;
    const unsigned parts = UsefulThreads();
    using Sums = std::array<std::array<std::int64_t, HandSize + 1>, Tiers>;
    std::vector<Sums> partSums(parts, Sums{});
    RunParts(parts, [&](unsigned part) {
        std::vector<HoldPattern> patterns;
        std::vector<std::pair<std::uint64_t, unsigned>> fitting; // a pattern, the hold kept by it
        std::int64_t index = 0;
        for (CardCode a = 1; a <= DeckSize; ++a)
            for (CardCode b = a + 1; b <= DeckSize; ++b)
                for (CardCode c = b + 1; c <= DeckSize; ++c)
                    for (CardCode d = c + 1; d <= DeckSize; ++d)
                        for (CardCode e = d + 1; e <= DeckSize; ++e) {
                            if (index++ % parts != part)
                                continue;
                            const DealtHand deal{a, b, c, d, e};
                            const int category = counts.Categories().OfDeal(deal);
                            // Each pattern some hold fits, with the hold a player keeps
                            // for it where two fit it.
                            fitting.clear();
                            for (unsigned held = 1; held < 32; ++held) {
                                patterns.clear();
                                AddPatternsOfHold(rules, deal, held, category, patterns);
                                for (const HoldPattern& pattern : patterns) {
                                    const std::uint64_t key = pattern.Key();
                                    const auto same = std::find_if(fitting.begin(), fitting.end(),
                                        [&](const auto& fit) { return fit.first == key; });
                                    if (same == fitting.end())
                                        fitting.emplace_back(key, held);
                                    else if (IsPreferredHold(deal, held, same->second, rules.wild))
                                        same->second = held;
                                }
                            }
                            for (std::size_t t = 0; t < Tiers; ++t) {
                                // Down the lines to the first a hold fits.
                                unsigned kept = 0;
                                for (const HoldPattern& line : charts.charts[t].lines) {
                                    const std::uint64_t key = line.Key();
                                    const auto fit = std::find_if(fitting.begin(), fitting.end(),
                                        [&](const auto& f) { return f.first == key; });
                                    if (fit != fitting.end()) {
                                        kept = fit->second;
                                        break;
                                    }
                                }
                                const HoldValue hold = ValueHold(sums, deal, kept);
                                partSums[part][t][std::size_t(hold.held)] += hold.totalPayout;
                            }
                        }
    });
    for (std::size_t t = 0; t < Tiers; ++t) {
        double played = 0;
        for (int held = 0; held <= HandSize; ++held) {
            std::int64_t sum = 0;
            for (const Sums& partSum : partSums)
                sum += partSum[t][std::size_t(held)];
            played += double(sum) / double(Choose(DeckSize - HandSize, HandSize - held))
                / double(Choose(DeckSize, HandSize));
        }
        // The same whole numbers summed in another order: the same double, to the last bit.
        const double measured = MeasureChart(*charts.deals, charts.charts[t]).chartReturn;
        QVERIFY2(played == measured, qPrintable(QString("%1 against %2").arg(played, 0, 'g', 17).arg(measured, 0, 'g', 17)));
    }
}

QTEST_GUILESS_MAIN(StrategyChartTest)
#include "tst_StrategyChart.moc"
