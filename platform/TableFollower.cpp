#include "TableFollower.h"

#include "FirstExposure.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>


TableFollower::TableFollower(QWidget* follower, QWidget* table)
    : QObject(follower), follower_(follower), table_(table)
{
    table->installEventFilter(this);
}

bool TableFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != table_)
        return false;
    if (event->type() == QEvent::Hide && !event->spontaneous())
        TableHidden();
    else if (event->type() == QEvent::Show)
        TableShown();
    return false;
}

void TableFollower::TableHidden()
{
    if (!follower_->isVisible())
        return;
    follower_->hide();
    hiddenWithTable_ = true;
}

void TableFollower::TableShown()
{
    if (!hiddenWithTable_)
        return;
    hiddenWithTable_ = false;
    // A Wayland compositor gives the keys to the window put on the screen last, and lets no
    // program take them back. So there the table is painted (which puts it on the screen)
    // only once the follower is.
    const bool lastOnScreenHasTheKeys = QGuiApplication::platformName().startsWith("wayland");
    if (lastOnScreenHasTheKeys)
        table_->setUpdatesEnabled(false);
    // The follower once the table's own window is made again: made before it, it would have
    // no window to belong to (a Wayland compositor tiles such a window over the whole
    // screen).
    QMetaObject::invokeMethod(
        this, [this, lastOnScreenHasTheKeys] { ComeBack(lastOnScreenHasTheKeys); },
        Qt::QueuedConnection);
}

void TableFollower::ComeBack(bool lastOnScreenHasTheKeys)
{
    follower_->setAttribute(Qt::WA_ShowWithoutActivating);
    if (table_->isVisible())
        follower_->show();
    follower_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (!lastOnScreenHasTheKeys) {
        table_->activateWindow();
        return;
    }
    const auto paintTable = [table = QPointer<QWidget>(table_)] {
        if (table && !table->updatesEnabled())
            table->setUpdatesEnabled(true);
    };
    if (!follower_->isVisible()) {
        paintTable();
        return;
    }
    // After the follower's first paint, which its first exposure brings.
    auto* watch = new FirstExposure(follower_->windowHandle(), paintTable);
    QTimer::singleShot(500, watch, [watch] { watch->Fire(); }); // never left unpainted
}
