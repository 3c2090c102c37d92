// The charts module (libqntaro_charts.so): the strategy window, loaded by the
// table window when the player first opens Strategy....
#pragma once

#include "tablewindow/StrategyWindowMaker.h"

#include <QObject>

class StrategyModule : public QObject, public StrategyWindowMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QNTARO_STRATEGY_WINDOW_MAKER_IID)
    Q_INTERFACES(StrategyWindowMaker)

public:
    QWidget* MakeStrategyWindow(TableController& controller, QWidget* table) override;
};
