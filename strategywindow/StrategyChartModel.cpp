#include "StrategyChartModel.h"

#include "session/GameCharts.h"

#include <QLocale>

StrategyChartModel::StrategyChartModel(QObject* parent) : QAbstractTableModel(parent) {}

void StrategyChartModel::ShowChart(const Strategy::KeptChart* chart, const PayTable& payTable)
{
    beginResetModel();
    chart_ = chart;
    lineTexts_.clear();
    if (chart)
        for (const Strategy::HoldPattern& line : chart->chart.lines)
            lineTexts_ << GameCharts::LineText(line, payTable);
    endResetModel();
}

int StrategyChartModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !chart_ ? 0 : int(lineTexts_.size()) + 1;
}

int StrategyChartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QString StrategyChartModel::LineText(int row) const
{
    return row < lineTexts_.size() ? lineTexts_[row]
                                   : tr("Anything else: discard everything");
}

QString StrategyChartModel::Figure(int row, int column) const
{
    const Strategy::LineFigures& figures = row < lineTexts_.size()
        ? chart_->figures.lines[std::size_t(row)]
        : chart_->figures.discardAll;
    const QLocale locale;
    switch (column) {
    case DecidesColumn:
        return locale.toString(100 * figures.decides, 'f', 2) + QStringLiteral(" %");
    case ValueColumn:
        return locale.toString(figures.value, 'f', 3);
    default:
        return locale.toString(figures.givesAway, 'f', 5);
    }
}

QVariant StrategyChartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !chart_)
        return {};
    const int row = index.row();
    if (role == Qt::DisplayRole)
        return index.column() == LineColumn ? LineText(row) : Figure(row, index.column());
    if (role == Qt::TextAlignmentRole && index.column() != LineColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::AccessibleTextRole) {
        // A screen reader on the line's cell hears the whole row.
        if (index.column() != LineColumn)
            return QStringLiteral("%1: %2").arg(headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString(),
                                                Figure(row, index.column()));
        const QString rank = row < lineTexts_.size() ? QStringLiteral("%1. ").arg(row + 1) : QString();
        return rank
            + tr("%1: decides %2 of the deals, keeps a hold worth %3 per unit, gives away %4 per hand")
                  .arg(LineText(row), Figure(row, DecidesColumn), Figure(row, ValueColumn),
                       Figure(row, GivesAwayColumn));
    }
    return {};
}

QVariant StrategyChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section < lineTexts_.size() ? QVariant(section + 1) : QVariant();
    switch (section) {
    case LineColumn: return tr("Hold");
    case DecidesColumn: return tr("Decides");
    case ValueColumn: return tr("Value");
    default: return tr("Gives away");
    }
}
