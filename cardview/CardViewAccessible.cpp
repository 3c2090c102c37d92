#include "CardViewAccessible.h"

#include "CardView.h"
#include "platform/AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

class CardViewAccessible : public QAccessibleWidget {
public:
    explicit CardViewAccessible(CardView* card) : QAccessibleWidget(card, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* card = static_cast<const CardView*>(widget());
        if (kind == QAccessible::Name && card->accessibleName().isEmpty())
            return card->SpokenName();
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
        QMetaObject::invokeMethod(static_cast<CardView*>(widget()), &CardView::Click,
                                  Qt::QueuedConnection);
    }
};

} // namespace

void InstallCardViewAccessibility() { InstallAccessibleInterface<CardView, CardViewAccessible>(); }
