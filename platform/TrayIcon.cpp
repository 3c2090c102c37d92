#include "TrayIcon.h"

#include "WindowStartState.h"

#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

TrayIcon::TrayIcon(const QIcon& icon, QWidget* owner)
    : QObject(owner), owner_(owner), icon_(new QSystemTrayIcon(icon, this))
{
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
    owner_->installEventFilter(this);
    // Shown even when the desktop has no tray yet: Qt puts the icon there once one appears.
    icon_->show();
}

void TrayIcon::SetHint(const QString& hint) { icon_->setToolTip(hint); }
QString TrayIcon::Hint() const { return icon_->toolTip(); }
void TrayIcon::SetPopupMenu(QMenu* menu) { icon_->setContextMenu(menu); }
QMenu* TrayIcon::PopupMenu() const { return icon_->contextMenu(); }
bool TrayIcon::TrayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }
QRect TrayIcon::Geometry() const { return icon_->geometry(); }

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason)
{
    // The first click of a double click has already come as a Trigger.
    if (reason == QSystemTrayIcon::Trigger)
        emit Click();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != owner_ || event->type() != QEvent::WindowStateChange)
        return QObject::eventFilter(watched, event);
    if (!owner_->isMinimized()) {
        // Back from a minimize to the taskbar: once hidden into the tray, the window must
        // not come back from it minimized.
        ForgetMinimizedStart(*owner_);
    } else if (minimizeToTray_ && owner_->isVisible() && TrayAvailable()) {
        // Hidden once the window system has finished minimizing it; the minimized state
        // stays recorded until the window is brought back.
        QTimer::singleShot(0, owner_, [owner = owner_] {
            if (owner->isMinimized())
                owner->hide();
        });
    }
    return QObject::eventFilter(watched, event);
}
