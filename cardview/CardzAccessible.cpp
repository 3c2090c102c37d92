#include "CardzAccessible.h"

#include "AccessibleFactory.h"
#include "OrvCardz.h"

#include <QAccessibleWidget>

namespace {

class CardzAccessible : public QAccessibleWidget {
public:
    explicit CardzAccessible(TCardz* cardz) : QAccessibleWidget(cardz, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* cardz = static_cast<const TCardz*>(widget());
        if (kind == QAccessible::Name && cardz->accessibleName().isEmpty())
            return cardz->SpokenName();
        return QAccessibleWidget::text(kind); // the description is the view's hint
    }

    // A screen reader's "press" is the player's click, as the keys 1-5 and Space are.
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // After the screen reader's call has returned: a click may open a modal box.
        QMetaObject::invokeMethod(static_cast<TCardz*>(widget()), &TCardz::Click,
                                  Qt::QueuedConnection);
    }
};

} // namespace

void InstallCardzAccessibility() { InstallAccessibleInterface<TCardz, CardzAccessible>(); }
