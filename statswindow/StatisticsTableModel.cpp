#include "StatisticsTableModel.h"

#include "cardview/SpokenCardName.h"
#include "game/CardCode.h"
#include "game/Money.h"
#include "session/TableTexts.h"
#include "strategy/PayTableReturn.h"

#include <QStringList>

namespace {

struct ColumnNames {
    const char* header;
    const char* spoken; // as a screen reader names the column in each cell
};
constexpr std::array<ColumnNames, StatisticsTableModel::ColumnCount> Columns{{
    {QT_TRANSLATE_NOOP("StatisticsTableModel", "This session"),
     QT_TRANSLATE_NOOP("StatisticsTableModel", "this session")},
    {QT_TRANSLATE_NOOP("StatisticsTableModel", "Lifetime"),
     QT_TRANSLATE_NOOP("StatisticsTableModel", "lifetime")},
    {QT_TRANSLATE_NOOP("StatisticsTableModel", "Best play"),
     QT_TRANSLATE_NOOP("StatisticsTableModel", "best play")},
}};

QString Money(std::int64_t amount) { return QString::fromStdString(SignedDollarText(amount)); }

QString Cents(double amount) { return QString::fromStdString(CentsText(amount)); }

QString Share(double share) { return QString::number(share * 100, 'g', 3) + QLatin1Char('%'); }

QString CountAndShare(std::int64_t count, std::int64_t of)
{
    return of == 0 ? QString::number(count)
                   : QStringLiteral("%1 (%2)").arg(count).arg(Share(double(count) / double(of)));
}

enum class CardNames { Short, Spoken }; // "A♠ 10♥", or "Ace of spades, Ten of hearts"

QString Cards(const Strategy::DealtHand& dealt, unsigned mask, CardNames how)
{
    QStringList names;
    for (std::size_t i = 0; i < dealt.size(); ++i)
        if (mask & (1u << i))
            names << (how == CardNames::Short
                          ? QString::fromStdString(CardShortName(dealt[i]))
                          : SpokenCardName(CardOf(dealt[i]), SuitOf(dealt[i])));
    if (names.isEmpty())
        return StatisticsTableModel::tr("nothing");
    return names.join(how == CardNames::Short ? QStringLiteral(" ") : QStringLiteral(", "));
}

QString RowName(const PayTable& payTable, int category)
{
    return TranslatedHandName(payTable.RowName(category));
}

} // namespace

// The table's rows, top to bottom: each with its name and how it shows a set of figures.
std::vector<StatisticsTableModel::Row> StatisticsTableModel::FigureRows(const PayTable& payTable)
{
    const auto count = [](std::int64_t PlayFigures::*field) {
        return [field](const PlayFigures& f) { return QString::number(f.*field); };
    };
    // A final hand's count with its share of the hands, and its exact share under best play.
    const auto finalHand = [&payTable](int category) {
        const auto at = std::size_t(category);
        return Row{.name = RowName(payTable, category),
                   .value = [at](const PlayFigures& f) {
                       return CountAndShare(f.finalHands[at], f.hands);
                   },
                   .bestPlay = [at](const Strategy::PayTableReturn& best) {
                       return Share(best.finalHands[at]);
                   }};
    };
    // The costliest hold's cards that `picked` chooses from its deal: short on the screen,
    // in full to a screen reader; a dash while every hold was the best.
    const auto costliestCards = [](QString name, QString spokenName,
                                   unsigned (*picked)(const JudgedHold&)) {
        const auto cards = [picked](CardNames how) {
            return [picked, how](const PlayFigures& f) {
                return f.costliest.cost > 0
                    ? Cards(f.costliest.dealt, picked(f.costliest), how)
                    : QStringLiteral("-");
            };
        };
        return Row{std::move(name), cards(CardNames::Short), std::move(spokenName),
                   cards(CardNames::Spoken)};
    };
    std::vector<Row> rows = {
        {tr("Hands played"), count(&PlayFigures::hands)},
        {tr("Staked"), [](const PlayFigures& f) { return Money(f.staked); }},
        {tr("Paid"), [](const PlayFigures& f) { return Money(f.paid); }},
        {tr("Net"), [](const PlayFigures& f) { return Money(f.Net()); }},
        {.name = tr("Return"),
         .value = [](const PlayFigures& f) { return Share(f.Return()); },
         .bestPlay = [](const Strategy::PayTableReturn& best) {
             return Share(best.expectedReturn);
         }},
    };
    for (int category = 1; category <= payTable.Rows(); ++category)
        rows.push_back(finalHand(category));
    rows.push_back(finalHand(0));
    const std::vector<Row> more = {
        {tr("Double-ups offered"), count(&PlayFigures::doubleUpsOffered)},
        {tr("Double-ups taken"), count(&PlayFigures::doubleUpsTaken)},
        {tr("Double-ups won"), count(&PlayFigures::doubleUpsWon)},
        {tr("Double-ups lost"), count(&PlayFigures::doubleUpsLost)},
        {tr("Double-ups' net"), [](const PlayFigures& f) { return Money(f.doubleUpNet); }},
        {tr("Best holds"), count(&PlayFigures::bestHolds)},
        {tr("Other holds"), count(&PlayFigures::otherHolds)},
        {.name = tr("Value given away"),
         .value = [](const PlayFigures& f) { return Cents(f.givenAway); },
         .bestPlay = [](const Strategy::PayTableReturn&) { return Cents(0); }},
        costliestCards(tr("Costliest hold's deal"), {}, [](const JudgedHold&) { return 0b11111u; }),
        costliestCards(tr("   kept"), tr("Costliest hold: kept"),
                       [](const JudgedHold& h) { return h.held; }),
        costliestCards(tr("   best hold"), tr("Costliest hold: best hold"),
                       [](const JudgedHold& h) { return h.best; }),
        {tr("   cost"),
         [](const PlayFigures& f) {
             return f.costliest.cost > 0 ? Cents(f.costliest.cost) : QStringLiteral("-");
         },
         tr("Costliest hold: cost")},
        {tr("Biggest payout"), [](const PlayFigures& f) { return Money(f.biggestPayout); }},
        {tr("Best final hand"),
         [payTable](const PlayFigures& f) {
             return f.bestFinalHand == 0 ? QStringLiteral("-")
                                         : RowName(payTable, f.bestFinalHand);
         }},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

StatisticsTableModel::StatisticsTableModel(const PayTable& payTable, QObject* parent)
    : QAbstractTableModel(parent), rows_(FigureRows(payTable)), cells_(rows_.size())
{
}

void StatisticsTableModel::ShowGame(const PayTable& payTable, const PlayFigures& session,
                                    const PlayFigures& lifetime)
{
    // Filled within the reset, which tells the views of every cell at once.
    beginResetModel();
    rows_ = FigureRows(payTable);
    cells_.assign(rows_.size(), {});
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        cells_[row][Session] = CellOf(rows_[row], session);
        cells_[row][Lifetime] = CellOf(rows_[row], lifetime);
    }
    endResetModel();
}

void StatisticsTableModel::Show(const PlayFigures& session, const PlayFigures& lifetime)
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const Row& shown = rows_[row];
        for (const auto& [column, figures] : {std::pair{Session, &session},
                                              std::pair{Lifetime, &lifetime}}) {
            const QString text = shown.value(*figures);
            if (text != cells_[row][column].text) // the spoken words only for a change
                SetCell(row, column,
                        {text, shown.spokenValue ? shown.spokenValue(*figures) : text});
        }
    }
}

void StatisticsTableModel::ShowBestPlay(const Strategy::PayTableReturn& bestPlay)
{
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].bestPlay) {
            const QString text = rows_[row].bestPlay(bestPlay);
            SetCell(row, BestPlay, {text, text});
        }
}

StatisticsTableModel::Cell StatisticsTableModel::CellOf(const Row& row,
                                                       const PlayFigures& figures)
{
    const QString text = row.value(figures);
    return {text, row.spokenValue ? row.spokenValue(figures) : text};
}

void StatisticsTableModel::SetCell(std::size_t row, Column column, const Cell& shown)
{
    Cell& cell = cells_[row][column];
    if (cell.text == shown.text)
        return; // each change is a repaint of its cell
    cell = shown;
    const QModelIndex changed = index(int(row), column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int StatisticsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int StatisticsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatisticsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Cell& cell = cells_[std::size_t(index.row())][std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::AccessibleTextRole: {
        const Row& shown = rows_[std::size_t(index.row())];
        //: A cell as a screen reader says it: its row (%1, "Hands played"), its column
        //: (%2, "this session"), then its figure (%3).
        return tr("%1, %2: %3")
            .arg(shown.spokenName.isEmpty() ? shown.name : shown.spokenName,
                 tr(Columns[std::size_t(index.column())].spoken),
                 cell.spoken.isEmpty() || cell.spoken == QLatin1String("-")
                     ? tr("none")
                     : cell.spoken);
    }
    default:
        return {};
    }
}

QVariant StatisticsTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const
{
    if (section < 0 || section >= (orientation == Qt::Horizontal ? ColumnCount : rowCount()))
        return {};
    if (orientation == Qt::Horizontal)
        return role == Qt::DisplayRole ? tr(Columns[std::size_t(section)].header)
                                       : QVariant();
    const Row& row = rows_[std::size_t(section)];
    if (role == Qt::DisplayRole)
        return row.name;
    if (role == Qt::AccessibleTextRole && !row.spokenName.isEmpty())
        return row.spokenName;
    return {};
}
