// A window of the option menu made by a module of its own (Statistics..., Strategy...): the
// module is loaded the first time the player asks for the window, and the window is kept
// from then on.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class StatisticsWindow;
class TableController;

class ModuleWindowOpener : public QObject {
public:
    // Makes the window from the module's root object, or returns none when the module is
    // not this game's.
    using MakeWindow = std::function<QWidget*(QObject* moduleRoot)>;

    // The window of module `module` beside `table`; `sayWhyNot` tells the player why it
    // cannot be shown, when the module cannot be had.
    ModuleWindowOpener(const QString& module, MakeWindow makeWindow, QWidget* table,
                       std::function<void(const QString&)> sayWhyNot);

    // Shows the window, raised and active, made on the first call.
    void Show();
    // The window, once made.
    QWidget* Window() const { return window_; }

private:
    QString module_;
    MakeWindow makeWindow_;
    std::function<void(const QString&)> sayWhyNot_;
    QWidget* window_ = nullptr;
};

// The option menu's module windows for the session `game` at `table`. The statistics window,
// once made, is also put in `made`, as the type it is: its type's identity lies with the
// module's code, which the table's own library does not link.
ModuleWindowOpener* MakeStatisticsOpener(TableController& game, QWidget* table,
                                         std::function<void(const QString&)> sayWhyNot,
                                         StatisticsWindow*& made);
ModuleWindowOpener* MakeStrategyOpener(TableController& game, QWidget* table,
                                       std::function<void(const QString&)> sayWhyNot);
