#include "TableTray.h"

#include "app/ProgramTitles.h"
#include "platform/TrayIcon.h"
#include "session/TableTexts.h"

#include <QWidget>

TableTray::TableTray(QWidget* table, std::function<QMenu*()> menuSource,
                     std::function<QMenu*()> desktopMenuSource)
    : QObject(table), table_(table), icon_(new TrayIcon(table->windowIcon(), table))
{
    icon_->setObjectName("TrayIcon1");
    icon_->SetHint(QString(ProgramTitles::WindowTitle) + " - "
                   + TranslatedProgramText(ProgramTitles::CopyrightNotice));
    icon_->SetPopupMenuSource(std::move(menuSource));
    icon_->SetDesktopMenuSource(std::move(desktopMenuSource));
    icon_->SetMinimizeToTray(true);
    connect(icon_, &TrayIcon::Click, this, &TableTray::BringTableBack);
    // With its tray gone, a window hidden into it would be out of the player's reach.
    connect(icon_, &TrayIcon::TrayGone, this, [this] {
        if (!table_->isVisible())
            BringTableBack();
    });
}

void TableTray::HideTable()
{
    if (!TrayIcon::TrayAvailable()) {
        table_->showMinimized();
        return;
    }
    // Only hidden: a minimized state set on the hidden window would reach the window
    // manager, which would then map the window iconified when it comes back.
    table_->hide();
}

void TableTray::BringTableBack()
{
    // Back in the normal state also after a minimize that the window system started.
    table_->setWindowState(table_->windowState() & ~Qt::WindowMinimized);
    table_->show();
}
