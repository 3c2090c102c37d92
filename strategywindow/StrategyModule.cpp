#include "StrategyModule.h"

#include "StrategyWindow.h"

QWidget* StrategyModule::MakeStrategyWindow(TableController& controller, QWidget* table)
{
    return new StrategyWindow(controller, table);
}
