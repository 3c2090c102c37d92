#include "TrayIcon.h"

#include "WindowStartState.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {

const QString StatusNotifierWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// Whether a tray over the session bus is on the desktop: the question Qt asks, once per
// program, when it makes its first icon, to choose that kind of tray over XEmbed.
bool StatusNotifierHostRegistered()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(StatusNotifierWatcher))
        return false;
    QDBusInterface watcher(StatusNotifierWatcher, QStringLiteral("/StatusNotifierWatcher"),
                           StatusNotifierWatcher, bus);
    return watcher.property("IsStatusNotifierHostRegistered").toBool();
}

} // namespace

TrayIcon::TrayIcon(const QIcon& icon, QWidget* owner)
    : QObject(owner), owner_(owner), picture_(icon)
{
    owner_->installEventFilter(this);
    // Neither kind of tray tells Qt's public interface that it went away, so the tray is
    // looked for while the window is hidden, which is when its going away matters.
    trayWatch_.setInterval(TrayWatchInterval);
    connect(&trayWatch_, &QTimer::timeout, this, [this] {
        if (!TrayAvailable())
            emit TrayGone();
    });
}

QSystemTrayIcon& TrayIcon::Icon() const
{
    if (!icon_) {
        auto* self = const_cast<TrayIcon*>(this);
        const bool overTheBus = desktopMenuSource_ && StatusNotifierHostRegistered();
        icon_ = new QSystemTrayIcon(picture_, self);
        icon_->setToolTip(hint_);
        // A desktop hosting the icon over the bus reads the menu when the icon registers
        // and draws it itself; many never ask for a context menu.
        if (overTheBus)
            icon_->setContextMenu(desktopMenuSource_());
        connect(icon_, &QSystemTrayIcon::activated, self, &TrayIcon::Activated);
    }
    return *icon_;
}

void TrayIcon::SetHint(const QString& hint)
{
    hint_ = hint;
    if (icon_)
        icon_->setToolTip(hint);
}

QString TrayIcon::Hint() const { return hint_; }
void TrayIcon::SetPopupMenuSource(std::function<QMenu*()> source)
{
    menuSource_ = std::move(source);
}

void TrayIcon::SetDesktopMenuSource(std::function<QMenu*()> source)
{
    desktopMenuSource_ = std::move(source);
}

QMenu* TrayIcon::PopupMenu() const
{
    QSystemTrayIcon& icon = Icon();
    if (!icon.contextMenu() && menuSource_)
        icon.setContextMenu(menuSource_());
    return icon.contextMenu();
}

bool TrayIcon::TrayAvailable()
{
    // Off X11, Qt decides once per program, at its first question, whether the desktop
    // hosts icons over the bus, and never asks again: the question is asked here instead,
    // so that Qt's first one can wait for a host that comes later.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return StatusNotifierHostRegistered();
    return QSystemTrayIcon::isSystemTrayAvailable();
}
QRect TrayIcon::Geometry() const { return icon_ ? icon_->geometry() : QRect(); }

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason)
{
    // The first click of a double click has already come as a Trigger.
    if (reason == QSystemTrayIcon::Trigger)
        emit Click();
    // A right click before the icon has its menu: Qt had nothing to open, so the menu is
    // fetched now and opened where Qt would have opened it.
    if (reason == QSystemTrayIcon::Context && !icon_->contextMenu()) {
        if (QMenu* menu = PopupMenu())
            menu->popup(QCursor::pos());
    }
}

void TrayIcon::WaitForAHost()
{
    // A host registers itself with the watcher, which tells of it; the watcher itself may
    // come later still, and then its host with it. The watcher's signal can come before
    // the bus has told this program who the watcher is, and is then lost: the question is
    // asked again every second too, until a host is there.
    hostWait_.setInterval(std::chrono::seconds(1));
    connect(&hostWait_, &QTimer::timeout, this, &TrayIcon::HostRegistered);
    hostWait_.start();
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(StatusNotifierWatcher, QStringLiteral("/StatusNotifierWatcher"),
                StatusNotifierWatcher, QStringLiteral("StatusNotifierHostRegistered"), this,
                SLOT(HostRegistered()));
    auto* watcher = new QDBusServiceWatcher(StatusNotifierWatcher, bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayIcon::HostRegistered);
}

void TrayIcon::HostRegistered()
{
    if (icon_ || !StatusNotifierHostRegistered())
        return;
    hostWait_.stop();
    Icon().show();
    QDBusConnection::sessionBus().disconnect(
        StatusNotifierWatcher, QStringLiteral("/StatusNotifierWatcher"), StatusNotifierWatcher,
        QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(HostRegistered()));
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == owner_ && event->type() == QEvent::Paint && !icon_ && !iconDue_) {
        // Made and shown once the window has been drawn: Qt asks the desktop over its
        // session bus which kind of tray it has, and that need not delay the window. On X11
        // it is shown even when the desktop has no tray yet: Qt puts the icon there once one
        // appears. Qt's watch for a later tray works on X11 alone; elsewhere the icon is
        // made once a host is on the desktop, now or when one registers later.
        iconDue_ = true;
        QTimer::singleShot(0, this, [this] {
            if (QGuiApplication::platformName() == QLatin1String("xcb") || TrayAvailable())
                Icon().show();
            else
                WaitForAHost();
        });
    }
    if (watched == owner_ && event->type() == QEvent::Hide && icon_)
        trayWatch_.start();
    if (watched == owner_ && event->type() == QEvent::Show)
        trayWatch_.stop();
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
