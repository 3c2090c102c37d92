// The statistics window (the option menu's Statistics...): this session's figures and the
// lifetime figures side by side, with each final hand's share beside its exact share under
// best play, and a chart of the session. Not modal: the player plays on with it open, and
// the window shows each hand once it has ended.
#pragma once

#include "PlayRecorder.h"

#include <QWidget>

class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;
class StatisticsChart;
class StatisticsTableModel;
class TableController;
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
    // The window of the session at `table`: it shows the controller's figures as they
    // change, resets the lifetime figures through it, opens beside the table, and goes
    // into the tray with it and comes back behind it.
    StatisticsWindow(TableController& controller, QWidget* table);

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
    void ShowFigures();
    // Tells a screen reader of the cells whose figures changed.
    void SayCellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void AskReset();

    const PlayRecorder& session_;
    const PlayFigures& lifetime_;
    StatisticsTableModel* figures_ = nullptr;
    QTableView* table_ = nullptr;
    StatisticsChart* chart_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* notKept_ = nullptr;
};
