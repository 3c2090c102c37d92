#include "GameCharts.h"

#include "TableTexts.h"
#include "strategy/HandCategories.h"
#include "strategy/PatternWords.h"

#include <QCoreApplication>
#include <QFile>

#include <map>
#include <mutex>

namespace {

// Rank letters and rank names as a chart writes them, for the translations.
constexpr std::array<const char*, 13> RankLetters{
    QT_TRANSLATE_NOOP("ChartRanks", "A"), "2", "3", "4", "5", "6", "7", "8", "9", "10",
    QT_TRANSLATE_NOOP("ChartRanks", "J"), QT_TRANSLATE_NOOP("ChartRanks", "Q"),
    QT_TRANSLATE_NOOP("ChartRanks", "K")};
constexpr std::array<const char*, 13> RankNames{
    QT_TRANSLATE_NOOP("ChartRanks", "aces"),  QT_TRANSLATE_NOOP("ChartRanks", "2s"),
    QT_TRANSLATE_NOOP("ChartRanks", "3s"),    QT_TRANSLATE_NOOP("ChartRanks", "4s"),
    QT_TRANSLATE_NOOP("ChartRanks", "5s"),    QT_TRANSLATE_NOOP("ChartRanks", "6s"),
    QT_TRANSLATE_NOOP("ChartRanks", "7s"),    QT_TRANSLATE_NOOP("ChartRanks", "8s"),
    QT_TRANSLATE_NOOP("ChartRanks", "9s"),    QT_TRANSLATE_NOOP("ChartRanks", "10s"),
    QT_TRANSLATE_NOOP("ChartRanks", "jacks"), QT_TRANSLATE_NOOP("ChartRanks", "queens"),
    QT_TRANSLATE_NOOP("ChartRanks", "kings")};

QString Ranks(const char* context, Strategy::RankSet ranks)
{
    QString letters;
    const auto add = [&](int rank) {
        if (ranks & (1u << (rank - 1)))
            letters += QCoreApplication::translate(context, RankLetters[std::size_t(rank - 1)]);
    };
    add(1);
    for (int rank = 13; rank >= 2; --rank)
        add(rank);
    return letters;
}

QString RankWords(Strategy::RankSet ranks)
{
    constexpr Strategy::RankSet LowFours = 0b1110, HighFours = 0x1FF0;
    if (ranks == LowFours)
        return QCoreApplication::translate("ChartRanks", "2s-4s");
    if (ranks == HighFours)
        return QCoreApplication::translate("ChartRanks", "5s-Ks");
    return QCoreApplication::translate("ChartRanks", RankNames[std::size_t(std::countr_zero(ranks))]);
}

int CategoryOfDeal(const GameVariant& game, const Strategy::DealtHand& deal)
{
    // One evaluator table per game, made on first use.
    static std::mutex lock;
    static std::map<std::string_view, std::unique_ptr<Strategy::HandCategories>> tables;
    std::scoped_lock guard(lock);
    auto& table = tables[game.id];
    if (!table)
        table = std::make_unique<Strategy::HandCategories>(game.payTable);
    return table->OfDeal(deal);
}

} // namespace

const Strategy::KeptCharts* GameCharts::Of(const GameVariant& game)
{
    static std::mutex lock;
    static std::map<std::string_view, std::optional<Strategy::KeptCharts>> read;
    std::scoped_lock guard(lock);
    const auto found = read.find(game.id);
    if (found != read.end())
        return found->second ? &*found->second : nullptr;
    QFile file(QStringLiteral(":/charts/%1.txt").arg(QLatin1String(game.id.data(), qsizetype(game.id.size()))));
    std::optional<Strategy::KeptCharts> charts;
    if (file.open(QIODevice::ReadOnly))
        charts = Strategy::ReadKeptCharts(file.readAll().toStdString());
    const auto& kept = read.emplace(game.id, std::move(charts)).first->second;
    return kept ? &*kept : nullptr;
}

QString GameCharts::LineText(const Strategy::HoldPattern& line, const PayTable& payTable)
{
    const Strategy::ChartRules rules(payTable);
    const Strategy::PatternWords words = Strategy::WordsOf(line, rules);
    const std::string phrase(words.phrase);
    QString text = phrase == "%1" ? QStringLiteral("%1")
                                  : QCoreApplication::translate("ChartLines", phrase.c_str());
    // By number, as the phrase gives them: a phrase may say "1 gap" where another says "%2 gaps".
    for (std::size_t i = 0; i < words.arguments.size(); ++i) {
        const Strategy::PatternWords::Argument& argument = words.arguments[i];
        QString value;
        switch (argument.kind) {
        case Strategy::PatternWords::Argument::Kind::Row:
            value = TranslatedHandName(payTable.RowName(argument.value));
            break;
        case Strategy::PatternWords::Argument::Kind::RankLetters:
            value = Ranks("ChartRanks", Strategy::RankSet(argument.value));
            break;
        case Strategy::PatternWords::Argument::Kind::RankNames:
            value = RankWords(Strategy::RankSet(argument.value));
            break;
        default:
            value = QString::number(argument.value);
        }
        text.replace(QLatin1Char('%') + QString::number(i + 1), value);
    }
    if (!words.qualifier.empty())
        text += QCoreApplication::translate("ChartLines", std::string(words.qualifier).c_str());
    if (!words.group.empty())
        text = QCoreApplication::translate("ChartLines", "%1: %2", "a wild-card group and its line")
                   .arg(QCoreApplication::translate("ChartLines", std::string(words.group).c_str()), text);
    return text;
}

std::optional<GameCharts::Reading> GameCharts::Read(const GameVariant& game,
                                                    Strategy::ChartTier tier,
                                                    const Strategy::DealtHand& deal, unsigned held)
{
    const Strategy::KeptCharts* charts = Of(game);
    if (!charts)
        return std::nullopt;
    const auto& lines = (*charts)[std::size_t(tier)].chart.lines;
    const Strategy::ChartRules rules(game.payTable);
    const int category = CategoryOfDeal(game, deal);
    const Strategy::ChartChoice choice = Strategy::ChartReader(rules, lines).Choose(deal, category);
    Reading reading;
    reading.chartHold = choice.hold;
    if (choice.line)
        reading.chartLine = LineText(lines[*choice.line], game.payTable);
    for (const Strategy::HoldPattern& line : lines)
        if (Strategy::HoldFits(rules, deal, held, category, line)) {
            reading.heldLine = LineText(line, game.payTable);
            break;
        }
    return reading;
}
