// What the charts module offers the window: the strategy window, made in the module so that
// the program loads it only when the player first opens it.
#pragma once

#include <QtPlugin>

class QWidget;
class TableController;

class StrategyWindowMaker {
public:
    virtual ~StrategyWindowMaker() = default;
    // The strategy window of the session at `table`, owned by `table`.
    virtual QWidget* MakeStrategyWindow(TableController& controller, QWidget* table) = 0;
};

#define QNTARO_STRATEGY_WINDOW_MAKER_IID "io.github.quintaro.StrategyWindowMaker/1"
Q_DECLARE_INTERFACE(StrategyWindowMaker, QNTARO_STRATEGY_WINDOW_MAKER_IID)
