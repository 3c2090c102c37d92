// The program's icon in the desktop's notification area (the tray): its picture, tooltip and
// right-click menu, a click signal, the owner window's minimize going into the tray, and a
// signal when the tray goes away. Two kinds of tray: on X11 one that embeds the icon's own
// window (XEmbed), where the program opens the menu itself; and one that the desktop hosts
// over the session bus (StatusNotifierItem), which draws the menu it is given (DBusMenu).
#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

#include <chrono>
#include <functional>


class QMenu;
class QWidget;

class TrayIcon : public QObject {
    Q_OBJECT

public:
    // The icon is made and goes into the tray once the owner window has been drawn for the
    // first time (or when first asked for), or as soon as the desktop offers a tray.
    TrayIcon(const QIcon& icon, QWidget* owner);

    void SetHint(const QString& hint);
    QString Hint() const;
    // The menu a right click on the icon opens, asked of `source` on the first right click
    // or the first call of PopupMenu(): a menu built on demand need not be built at start.
    void SetPopupMenuSource(std::function<QMenu*()> source);
    QMenu* PopupMenu() const;
    // The menu a tray over the session bus draws itself, with plain items only (no widgets
    // in it): given to the tray as the icon goes there, so that a desktop that never asks
    // for a context menu has it too.
    void SetDesktopMenuSource(std::function<QMenu*()> source);

    // When set, a minimize of the owner window that the window system starts hides the
    // window into the tray instead, as long as there is a tray to come back from.
    void SetMinimizeToTray(bool on) { minimizeToTray_ = on; }

    // Whether the desktop has a notification area now, so that the icon is on view.
    static bool TrayAvailable();
    static constexpr std::chrono::milliseconds TrayWatchInterval{500};
    // Where the icon is on the screen; empty while it is not on view.
    QRect Geometry() const;

signals:
    // A left click on the icon; a double click gives one Click, for its first click.
    void Click();
    // While the owner window is hidden: the desktop's tray went away (its panel ended), so
    // the window must come back. Told within TrayWatchInterval, and again until it shows.
    void TrayGone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);
    // Off X11, waits for a desktop's tray host to register over the bus, and then shows
    // the icon.
    void WaitForAHost();
    Q_SLOT void HostRegistered();
    // Qt's icon, made on first use.
    QSystemTrayIcon& Icon() const;

    QWidget* owner_;
    QIcon picture_;
    QString hint_;
    mutable QSystemTrayIcon* icon_ = nullptr;
    bool iconDue_ = false;
    std::function<QMenu*()> menuSource_;
    std::function<QMenu*()> desktopMenuSource_;
    bool minimizeToTray_ = false;
    QTimer trayWatch_;
    QTimer hostWait_;
};
