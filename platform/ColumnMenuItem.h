// One item of a ColumnMenuAction's columns.
#pragma once

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

// One item, drawn by the style exactly as a menu item with a radio check.
class ColumnMenuItem : public QWidget {
public:
    ColumnMenuItem(QAction* action, QWidget* parent) : QWidget(parent), action_(action)
    {
        // Without tracking, a move is reported only while a button is held, and the grid could not
        // select the item under a moving pointer.
        setMouseTracking(true);
        // A change of the action, such as its check mark moving to another item, repaints this
        // one. The connection ends with whichever of the two goes first.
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
        // The "&" only marks the access key and takes no width: "&Red" is measured as "Red".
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
    // Measuring and painting both start from this option, so the size asked for fits what is
    // drawn.
    QStyleOptionMenuItem Option() const
    {
        QStyleOptionMenuItem option;
        option.initFrom(this);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::Exclusive;
        option.checked = action_->isChecked();
        // Makes the style keep room for the check mark on unchecked items too, so the captions
        // line up.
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
