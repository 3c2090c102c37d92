// One strategy chart as a table: a row for each line, first match first, with the share of
// deals it decides, the average value of the hold it keeps and what it gives away against
// perfect play; and a last row for the deals no line matches.
#pragma once

#include "game/PayTable.h"
#include "strategy/KeptCharts.h"

#include <QAbstractTableModel>

class StrategyChartModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { LineColumn, DecidesColumn, ValueColumn, GivesAwayColumn, Columns };

    explicit StrategyChartModel(QObject* parent = nullptr);

    // Shows `chart` of the game with `payTable`; nothing for none.
    void ShowChart(const Strategy::KeptChart* chart, const PayTable& payTable);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // A row's words: its line (or the rest) and its figures, as the cells show them.
    QString LineText(int row) const;
    QString Figure(int row, int column) const;

    const Strategy::KeptChart* chart_ = nullptr;
    QStringList lineTexts_;
};
