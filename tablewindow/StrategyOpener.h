// Option > Strategy...: the strategy window, made by the charts module, which is loaded the
// first time the player asks for it, and kept from then on.
#pragma once

#include <QObject>

#include <functional>

class QWidget;
class TableController;

class StrategyOpener : public QObject {
public:
    // The charts of `game`, the session at `table`; `sayWhyNot` tells the player why the
    // window cannot be shown, when the module cannot be had.
    StrategyOpener(TableController& game, QWidget* table,
                   std::function<void(const QString&)> sayWhyNot);

    // Shows the window, raised and active, made on the first call.
    void Show();
    QWidget* Window() const { return window_; }

private:
    TableController& game_;
    QWidget* table_;
    std::function<void(const QString&)> sayWhyNot_;
    QWidget* window_ = nullptr;
};
