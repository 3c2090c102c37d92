#include "StatisticsOpener.h"

#include "StatisticsWindowMaker.h"
#include "moduleloader/RuntimeModule.h"
#include "statswindow/StatisticsWindow.h"

#include <QCoreApplication>

StatisticsOpener::StatisticsOpener(TableController& game, QWidget* table,
                                   std::function<void(const QString&)> sayWhyNot)
    : QObject(table), game_(game), table_(table), sayWhyNot_(std::move(sayWhyNot))
{
}

void StatisticsOpener::Show()
{
    if (!window_) {
        const RuntimeModule::Loaded module = RuntimeModule::Load(QStringLiteral("statistics"));
        auto* maker = qobject_cast<StatisticsWindowMaker*>(module.root);
        if (!maker) {
            sayWhyNot_(module.root ? QCoreApplication::translate(
                                         "TableWindow", "The statistics module is not this game's.")
                                   : module.whyNot);
            return;
        }
        window_ = maker->MakeStatisticsWindow(game_, table_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}
