// The statistics window's table: a row for each figure of one game's play, its final hands
// by the names of its pay rows, and a column each for this session's figures, the lifetime's
// and the exact ones under best play. A screen reader
// hears a cell by its row and column, "Staked, lifetime: $300", with a row's name or a value
// in words of their own where the screen's would not read well, such as cards by their
// spoken names.
#pragma once

#include "game/PayTable.h"
#include "stats/PlayRecorder.h"

#include <QAbstractTableModel>

#include <array>
#include <functional>
#include <vector>

namespace Strategy {
struct PayTableReturn;
}

class StatisticsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Session, Lifetime, BestPlay, ColumnCount };

    // The rows of the figures of the game with `payTable`, every cell empty until the first
    // Show and ShowBestPlay.
    explicit StatisticsTableModel(const PayTable& payTable, QObject* parent = nullptr);

    // The rows of another game's figures, showing `session` and `lifetime`: a reset of the
    // model. The best play's column is empty until ShowBestPlay.
    void ShowGame(const PayTable& payTable, const PlayFigures& session,
                  const PlayFigures& lifetime);
    // Shows `session` and `lifetime` in their columns. Each cell whose text changes is
    // reported alone, so that a view repaints that cell only and a screen reader can be told
    // of it.
    void Show(const PlayFigures& session, const PlayFigures& lifetime);
    // Fills the best play's column, the game's exact figures: they stay until the game
    // changes.
    void ShowBestPlay(const Strategy::PayTableReturn& bestPlay);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole, the text on the screen; Qt::AccessibleTextRole, what a screen reader
    // says of the cell.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A row's name, and its spoken name where it has one of its own (Qt::AccessibleTextRole);
    // a column's header.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    using Figure = std::function<QString(const PlayFigures&)>;
    struct Row {
        QString name; // as the row's header shows it
        Figure value;
        // What a screen reader says, where it differs: the row's name in words of its own,
        // and a value such as cards in their spoken names.
        QString spokenName = {};
        Figure spokenValue = {};
        // The row's figure under best play, where the analysis gives one; it reads as shown.
        std::function<QString(const Strategy::PayTableReturn&)> bestPlay = {};
    };
    struct Cell {
        QString text;
        QString spoken;
    };
    static std::vector<Row> FigureRows(const PayTable& payTable);
    static Cell CellOf(const Row& row, const PlayFigures& figures);
    // Sets the cell at `row`, `column`, and reports it when its text changed.
    void SetCell(std::size_t row, Column column, const Cell& shown);

    std::vector<Row> rows_;
    std::vector<std::array<Cell, ColumnCount>> cells_; // by row, then column
};
