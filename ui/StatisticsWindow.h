// The statistics window (the option menu's Statistics...): this session's figures and the
// lifetime figures side by side, with each final hand's share beside its exact share under
// best play, and a chart of the session. Not modal: the player plays on with it open, and
// the window shows each hand once it has ended.
#pragma once

#include "PlayRecorder.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class StatisticsChart;
namespace Strategy {
class AnalysisTables;
}

class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the session's recorder and the lifetime figures, which must outlive the window,
    // and the analysis tables for the shares under best play.
    StatisticsWindow(const PlayRecorder& session, const PlayFigures& lifetime,
                     Strategy::AnalysisTables& tables, QWidget* owner);

    // Shows the figures as they are now; nothing while the window is hidden, which catches
    // up when it is shown.
    void Refresh();
    // Places the window on the screen of `table` (the table window's frame), whole: beside
    // the table where there is room, on the screen's middle where there is not.
    void PlaceBeside(QRect table);
    // Says why the lifetime figures are not being kept; an empty `why` (they are) says
    // nothing.
    void ShowWhyFiguresNotKept(const QString& why);

signals:
    // The player confirmed Reset: the lifetime figures are to start again from zero.
    void LifetimeResetConfirmed();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Figure = std::function<QString(const PlayFigures&)>;
    struct Row {
        QString name; // as the row's header shows it
        Figure value;
        // What a screen reader says, where it differs: the row's name in words of its own,
        // and a value such as cards in their spoken names.
        QString spokenName = {};
        Figure spokenValue = {};
    };
    static std::vector<Row> FigureRows();
    void FillBestPlay(Strategy::AnalysisTables& tables);
    void ShowFigures();
    // Shows `text` in a cell; a screen reader hears the cell by its row and column, with
    // `spoken` for the text, and is told of each change.
    void SetCell(int row, int column, const QString& text, const QString& spoken);
    void AskReset();

    const PlayRecorder& session_;
    const PlayFigures& lifetime_;
    std::vector<Row> rows_;
    QTableWidget* table_ = nullptr;
    StatisticsChart* chart_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* notKept_ = nullptr;
};
