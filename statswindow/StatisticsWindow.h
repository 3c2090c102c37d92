// The statistics window (the option menu's Statistics...): the game's figures of this
// session and of the lifetime side by side, with each final hand's share beside its exact
// share under best play, and a chart of the session. Not modal: the player plays on with it
// open, and the window shows each hand once it has ended, and another game's figures as
// soon as that game is dealt. A casino game is named in its title.
#pragma once

#include "game/GameVariant.h"
#include "stats/PlayRecorder.h"

#include <QTimer>
#include <QWidget>

#include <functional>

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
    // The figures of `game`: reads the session's recorder and the lifetime figures, which
    // must outlive the window, and the analysis tables for the shares under best play.
    StatisticsWindow(const PlayRecorder& session, const PlayFigures& lifetime,
                     Strategy::AnalysisTables& tables, QWidget* owner,
                     const GameVariant& game = GameVariants().front());
    // The window of the session at `table`: it shows the figures of the controller's game as
    // they change, and those of the next game as soon as it is dealt; resets the game's
    // lifetime figures through it, opens beside the table, and goes into the tray with it and
    // comes back behind it.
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

    // Whether the best play's column is filled (it is worked out off the window's thread).
    bool BestPlayShown() const { return bestPlayShown_; }
    // The chart of the session. (A test that links the window's code itself and has the
    // module make the window holds two copies of the chart's class: a search by class from
    // the test's side does not find the module's.)
    const StatisticsChart& Chart() const { return *chart_; }

signals:
    // The player confirmed Reset: the lifetime figures of the game shown are to start again
    // from zero.
    void LifetimeResetConfirmed();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the figures shown are read, anew at each showing: they change with the game.
    using SessionSource = std::function<const PlayRecorder&()>;
    using LifetimeSource = std::function<const PlayFigures&()>;
    StatisticsWindow(SessionSource session, LifetimeSource lifetime, QWidget* owner);

    // Shows the figures of `game`, from the sources, and its best play from `tables` once
    // they have worked it out.
    void ShowGame(const GameVariant& game, Strategy::AnalysisTables& tables);
    // Fills the best play's column once the tables have it; till then, looks again soon.
    void ShowBestPlayWhenReady();
    // Sizes the table to the rows and figures of the game with `payTable`.
    void FitTable(const PayTable& payTable);
    void ShowFigures();
    // Tells a screen reader of the cells whose figures changed.
    void SayCellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void AskReset();

    SessionSource session_;
    LifetimeSource lifetime_;
    const GameVariant* game_ = nullptr;
    Strategy::AnalysisTables* tables_ = nullptr;
    bool bestPlayShown_ = false;
    QTimer bestPlayWait_;
    StatisticsTableModel* figures_ = nullptr;
    QTableView* table_ = nullptr;
    StatisticsChart* chart_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* notKept_ = nullptr;
};
