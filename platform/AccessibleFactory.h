// Gives every widget of one class an accessible interface of the program's own, for what a
// screen reader says of it and does with it. Installed once for the program, however often
// asked: QAccessible asks its factories in the order installed.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

template <typename Widget, typename Interface>
void InstallAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<Widget*>(object);
            return widget ? new Interface(widget) : nullptr;
        });
        return true;
    }();
    (void)installed;
}
