#include "ModuleWindowOpener.h"

#include "StatisticsWindowMaker.h"
#include "StrategyWindowMaker.h"
#include "moduleloader/RuntimeModule.h"
#include "statswindow/StatisticsWindow.h"

#include <QCoreApplication>
#include <QWidget>

ModuleWindowOpener::ModuleWindowOpener(const QString& module, MakeWindow makeWindow,
                                       QWidget* table,
                                       std::function<void(const QString&)> sayWhyNot)
    : QObject(table), module_(module), makeWindow_(std::move(makeWindow)),
      sayWhyNot_(std::move(sayWhyNot))
{
}

void ModuleWindowOpener::Show()
{
    if (!window_) {
        const RuntimeModule::Loaded module = RuntimeModule::Load(module_);
        window_ = module.root ? makeWindow_(module.root) : nullptr;
        if (!window_) {
            sayWhyNot_(module.root ? QCoreApplication::translate(
                                         "TableWindow", "The %1 module is not this game's.")
                                         .arg(module_)
                                   : module.whyNot);
            return;
        }
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

ModuleWindowOpener* MakeStatisticsOpener(TableController& game, QWidget* table,
                                         std::function<void(const QString&)> sayWhyNot,
                                         StatisticsWindow*& made)
{
    return new ModuleWindowOpener(
        QStringLiteral("statistics"),
        [&game, table, &made](QObject* module) -> QWidget* {
            auto* maker = qobject_cast<StatisticsWindowMaker*>(module);
            made = maker ? maker->MakeStatisticsWindow(game, table) : nullptr;
            return made;
        },
        table, std::move(sayWhyNot));
}

ModuleWindowOpener* MakeStrategyOpener(TableController& game, QWidget* table,
                                       std::function<void(const QString&)> sayWhyNot)
{
    return new ModuleWindowOpener(
        QStringLiteral("charts"),
        [&game, table](QObject* module) -> QWidget* {
            auto* maker = qobject_cast<StrategyWindowMaker*>(module);
            return maker ? maker->MakeStrategyWindow(game, table) : nullptr;
        },
        table, std::move(sayWhyNot));
}
