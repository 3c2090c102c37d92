#include "ColumnMenuAction.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

// The letter after "&" in a caption, if any.
QChar AccessKey(const QString& caption)
{
    const qsizetype at = caption.indexOf('&');
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toUpper() : QChar();
}

// One item, drawn by the style exactly as a menu item with a radio check.
class ColumnMenuItem : public QWidget {
public:
    ColumnMenuItem(QAction* action, QWidget* parent) : QWidget(parent), action_(action)
    {
        setMouseTracking(true);
        connect(action, &QAction::changed, this, qOverload<>(&QWidget::update));
    }

    QAction* Action() const { return action_; }
    void SetSelected(bool selected)
    {
        selected_ = selected;
        update();
    }

    QSize sizeHint() const override
    {
        const QStyleOptionMenuItem option = Option();
        const QSize text(fontMetrics().horizontalAdvance(QString(option.text).remove('&')),
                         fontMetrics().height());
        return style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QStyleOptionMenuItem option = Option();
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }

private:
    QStyleOptionMenuItem Option() const
    {
        QStyleOptionMenuItem option;
        option.initFrom(this);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::Exclusive;
        option.checked = action_->isChecked();
        option.menuHasCheckableItems = true;
        option.text = action_->text();
        option.maxIconWidth = 0;
        option.reservedShortcutWidth = 0;
        option.state |= QStyle::State_Enabled;
        if (selected_)
            option.state |= QStyle::State_Selected;
        return option;
    }

    QAction* action_;
    bool selected_ = false;
};

// The columns of items, with the keyboard and mouse handling of a menu.
class ColumnMenuGrid : public QWidget {
public:
    ColumnMenuGrid(const QList<QAction*>& actions, int rows, QWidget* parent)
        : QWidget(parent), rows_(rows)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(0);
        grid->setVerticalSpacing(0);
        for (int index = 0; index < actions.size(); ++index) {
            auto* item = new ColumnMenuItem(actions[index], this);
            item->installEventFilter(this);
            const int column = index / rows;
            if (column > 0 && index % rows == 0) {
                auto* bar = new QFrame(this);
                bar->setFrameShape(QFrame::VLine);
                bar->setFrameShadow(QFrame::Sunken);
                grid->addWidget(bar, 0, 2 * column - 1, rows, 1);
            }
            grid->addWidget(item, index % rows, 2 * column);
            items_.append(item);
        }
        // The open menu keeps the keyboard; its keys are the items' keys.
        menu_ = qobject_cast<QMenu*>(parent);
        if (menu_)
            menu_->installEventFilter(this);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        if (current_ < 0)
            Select(0);
        QWidget::focusInEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int count = int(items_.size());
        const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down
            || event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        if (arrow && current_ < 0) { // the first arrow selects the first item
            Select(0);
            return;
        }
        const int column = current_ / rows_;
        const int row = current_ % rows_;
        switch (event->key()) {
        case Qt::Key_Down: Select(current_ + 1 < count ? current_ + 1 : 0); return;
        case Qt::Key_Up: Select(current_ > 0 ? current_ - 1 : count - 1); return;
        case Qt::Key_Right:
            if ((column + 1) * rows_ < count) {
                Select(std::min((column + 1) * rows_ + row, count - 1));
                return;
            }
            break;
        case Qt::Key_Left:
            if (column > 0) {
                Select((column - 1) * rows_ + row);
                return;
            }
            break; // the menu closes the submenu
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (current_ >= 0)
                Choose(items_[current_]);
            return;
        default:
            if (!event->text().isEmpty()) {
                const QChar key = event->text().at(0).toUpper();
                for (ColumnMenuItem* item : items_) {
                    if (AccessKey(item->Action()->text()) == key) {
                        Choose(item);
                        return;
                    }
                }
            }
        }
        event->ignore(); // Escape and the rest go to the menu
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == menu_) {
            if (event->type() != QEvent::KeyPress)
                return false;
            auto* key = static_cast<QKeyEvent*>(event);
            key->accept();
            keyPressEvent(key);
            const bool handled = key->isAccepted();
            key->accept(); // what is not ours goes on to the menu as it came
            return handled;
        }
        auto* item = static_cast<ColumnMenuItem*>(watched);
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
            Select(int(items_.indexOf(item)));
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Choose(item);
            return true;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void Select(int index)
    {
        if (current_ >= 0)
            items_[current_]->SetSelected(false);
        current_ = index;
        items_[current_]->SetSelected(true);
    }

    // As a menu does: every open menu closes, then the item's action runs.
    static void Choose(ColumnMenuItem* item)
    {
        QAction* action = item->Action();
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        action->trigger();
    }

    QList<ColumnMenuItem*> items_;
    QMenu* menu_ = nullptr;
    int rows_;
    int current_ = -1;
};

} // namespace

ColumnMenuAction::ColumnMenuAction(const QList<QAction*>& items, int rowsPerColumn, QObject* parent)
    : QWidgetAction(parent), items_(items), rows_(rowsPerColumn)
{
}

QWidget* ColumnMenuAction::createWidget(QWidget* parent)
{
    return new ColumnMenuGrid(items_, rows_, parent);
}
