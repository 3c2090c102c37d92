#include "StrategyOpener.h"

#include "StrategyWindowMaker.h"
#include "moduleloader/RuntimeModule.h"

#include <QCoreApplication>
#include <QWidget>

StrategyOpener::StrategyOpener(TableController& game, QWidget* table,
                               std::function<void(const QString&)> sayWhyNot)
    : QObject(table), game_(game), table_(table), sayWhyNot_(std::move(sayWhyNot))
{
}

void StrategyOpener::Show()
{
    if (!window_) {
        const RuntimeModule::Loaded module = RuntimeModule::Load(QStringLiteral("charts"));
        auto* maker = qobject_cast<StrategyWindowMaker*>(module.root);
        if (!maker) {
            sayWhyNot_(module.root ? QCoreApplication::translate(
                                         "TableWindow", "The charts module is not this game's.")
                                   : module.whyNot);
            return;
        }
        window_ = maker->MakeStrategyWindow(game_, table_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
