#include "StatisticsModule.h"

#include "StatisticsWindow.h"

StatisticsWindow* StatisticsModule::MakeStatisticsWindow(TableController& controller,
                                                         QWidget* table)
{
    return new StatisticsWindow(controller, table);
}
