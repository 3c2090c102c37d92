#include "TitleBar.h"

#include "TableWidgets.h"
#include "platform/WindowDrag.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>

TitleBar::TitleBar(QWidget* table, QLabel* bar, QLabel* title, const QLabel* activePicture,
                   const QLabel* inactivePicture)
    : QObject(table), table_(table), bar_(bar), title_(title), activePicture_(activePicture),
      inactivePicture_(inactivePicture), drag_(new WindowDrag(table))
{
    for (QObject* watched : {static_cast<QObject*>(bar), static_cast<QObject*>(title),
                             static_cast<QObject*>(table)})
        watched->installEventFilter(this);
    // The look also follows the program as a whole gaining or losing the focus.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { ShowActive(state == Qt::ApplicationActive); });
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // The window becoming or ceasing to be the program's active window, for instance while
    // one of its message boxes is open.
    if (watched == table_ && event->type() == QEvent::ActivationChange)
        ShowActive(table_->isActiveWindow());
    if ((watched == bar_ || watched == title_)
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)) {
        drag_->Start(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TitleBar::ShowActive(bool active)
{
    bar_->setPixmap((active ? activePicture_ : inactivePicture_)->pixmap());
    TableWidgets::SetTextColour(title_, active ? TableWidgets::Yellow : TableWidgets::Silver);
}
