#include "TableKeys.h"

#include "platform/FlatButton.h"
#include "session/TableController.h"

#include <QKeyEvent>
#include <QWidget>

TableKeys::TableKeys(QWidget* table, TableController& game, FlatButton* menuButton,
                     FlatButton* stakeButton, std::function<void()> showHelp)
    : QObject(table), game_(game), menuButton_(menuButton), stakeButton_(stakeButton),
      showHelp_(std::move(showHelp))
{
    table->installEventFilter(this);
}

bool TableKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != parent())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->isAutoRepeat() || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    return Press(key->key());
}

bool TableKeys::Press(int key)
{
    switch (key) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5: game_.ChooseCard(key - Qt::Key_0); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: game_.DealOrDraw(); return true;
    case Qt::Key_H: game_.ShowBestHold(); return true;
    case Qt::Key_F1: showHelp_(); return true;
    case Qt::Key_F10: menuButton_->OpenDropdown(); return true;
    case Qt::Key_B:
        if (stakeButton_->isEnabled())
            stakeButton_->OpenDropdown();
        return true;
    default: return false;
    }
}
