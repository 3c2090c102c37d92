// The strategy window (the option menu's Strategy...): the strategy charts of the game
// dealt, in three tiers, each line with its figures and the chart's return beside perfect
// play's. Not modal: it follows a change of game, and the player plays on with it open.
#pragma once

#include "game/GameVariant.h"

#include <QWidget>

#include <array>

class QLabel;
class QTabWidget;
class QTableView;
class StrategyChartModel;
class TableController;

class StrategyWindow : public QWidget {
    Q_OBJECT

public:
    // The charts of `game`, owned by `owner` (a window of its own all the same).
    StrategyWindow(const GameVariant& game, QWidget* owner);
    // The charts of the game the controller deals, and of the next one as soon as it is dealt.
    StrategyWindow(TableController& controller, QWidget* table);

    void ShowGame(const GameVariant& game);
    // The tab on view: 0 Beginner, 1 Intermediate, 2 Expert.
    int Tier() const;
    void ShowTier(int tier);
    QTableView* ChartView(int tier) const { return views_[std::size_t(tier)]; }
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowReturns();

    const GameVariant* game_ = nullptr;
    QTabWidget* tabs_;
    std::array<QTableView*, 3> views_{};
    std::array<StrategyChartModel*, 3> models_{};
    QLabel* returns_;
};
