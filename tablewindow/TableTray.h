// The table's place in the desktop's tray: the program's icon there with its hint and menu,
// the minimize button and the window system's minimize hiding the table into it, and a click
// on the icon, or the tray going away, bringing the table back as it was.
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QWidget;
class TrayIcon;

class TableTray : public QObject {
    Q_OBJECT

public:
    // The menus are asked of their sources when first needed (see TrayIcon).
    TableTray(QWidget* table, std::function<QMenu*()> menuSource,
              std::function<QMenu*()> desktopMenuSource);

    TrayIcon& Icon() { return *icon_; }

public slots:
    // Hides the table into the tray; with no tray to come back from, it goes to the task bar
    // as any other window would.
    void HideTable();
    void BringTableBack();

private:
    QWidget* table_;
    TrayIcon* icon_;
};
