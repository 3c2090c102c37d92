// The statistics module (libqntaro_statistics.so): the statistics window with its chart,
// loaded by the table window when the player first opens Statistics....
#pragma once

#include "tablewindow/StatisticsWindowMaker.h"

#include <QObject>

class StatisticsModule : public QObject, public StatisticsWindowMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QNTARO_STATISTICS_WINDOW_MAKER_IID)
    Q_INTERFACES(StatisticsWindowMaker)

public:
    StatisticsWindow* MakeStatisticsWindow(TableController& controller, QWidget* table) override;
};
