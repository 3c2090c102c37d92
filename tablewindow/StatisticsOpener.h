// Option > Statistics...: the statistics window, made by the statistics module, which is
// loaded the first time the player asks for it (with Qt Charts), and kept from then on.
#pragma once

#include <QObject>

#include <functional>

class QWidget;
class StatisticsWindow;
class TableController;

class StatisticsOpener : public QObject {
public:
    // The statistics of `game`, the session at `table`; `sayWhyNot` tells the player why the
    // window cannot be shown, when the module cannot be had.
    StatisticsOpener(TableController& game, QWidget* table,
                     std::function<void(const QString&)> sayWhyNot);

    // Shows the window, raised and active, made on the first call.
    void Show();
    // The window, once made.
    StatisticsWindow* Window() const { return window_; }

private:
    TableController& game_;
    QWidget* table_;
    std::function<void(const QString&)> sayWhyNot_;
    StatisticsWindow* window_ = nullptr;
};
