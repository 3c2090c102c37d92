// What the statistics module offers the window: the statistics window, made on Qt Charts in
// the module so that the program loads Qt Charts only when the player first opens it.
#pragma once

#include <QtPlugin>

class QWidget;
class StatisticsWindow;
class TableController;

class StatisticsWindowMaker {
public:
    virtual ~StatisticsWindowMaker() = default;
    // The statistics window of the session at `table` (see StatisticsWindow), owned by
    // `table`.
    virtual StatisticsWindow* MakeStatisticsWindow(TableController& controller,
                                                   QWidget* table) = 0;
};

#define QNTARO_STATISTICS_WINDOW_MAKER_IID "io.github.quintaro.StatisticsWindowMaker/1"
Q_DECLARE_INTERFACE(StatisticsWindowMaker, QNTARO_STATISTICS_WINDOW_MAKER_IID)
