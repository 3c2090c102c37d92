// The columns of a ColumnMenuAction: its items in columns of a fixed height, set off by
// vertical bars, with the keyboard and mouse handling of a menu.
#pragma once

#include "ColumnMenuItem.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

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

    // The letter after "&" in a caption, if any.
    static QChar AccessKey(const QString& caption)
    {
        const qsizetype at = caption.indexOf('&');
        return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toUpper() : QChar();
    }
};
