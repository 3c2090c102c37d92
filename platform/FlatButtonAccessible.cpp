#include "FlatButtonAccessible.h"

#include "AccessibleFactory.h"
#include "FlatButton.h"

#include <QAccessibleWidget>

namespace {

class FlatButtonAccessible : public QAccessibleWidget {
public:
    explicit FlatButtonAccessible(FlatButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        auto* button = static_cast<FlatButton*>(widget());
        if (actionName != pressAction() || !button->isEnabled()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // After the screen reader's call has returned: a menu or a box runs a loop of its own.
        QMetaObject::invokeMethod(button, &FlatButton::Press, Qt::QueuedConnection);
    }
};

} // namespace

void InstallFlatButtonAccessibility()
{
    InstallAccessibleInterface<FlatButton, FlatButtonAccessible>();
}
