#include "FlatButton.h"

#include "FlatButtonAccessible.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    InstallFlatButtonAccessibility();
}

void FlatButton::SetGlyphCells(const std::array<QImage, LookCount>& cells)
{
    cells_ = cells;
    update();
}

void FlatButton::SetDropdownMenu(QMenu* menu)
{
    dropdownSource_ = nullptr;
    if (dropdown_)
        disconnect(dropdown_, nullptr, this, nullptr);
    dropdown_ = menu;
    // The button looks pressed for as long as its menu is open.
    if (dropdown_)
        connect(dropdown_, &QMenu::aboutToHide, this, [this] { setDown(false); });
}

void FlatButton::SetDropdownSource(std::function<QMenu*()> source)
{
    SetDropdownMenu(nullptr);
    dropdownSource_ = std::move(source);
}

QMenu* FlatButton::DropdownMenu() const
{
    if (dropdownSource_) {
        auto* self = const_cast<FlatButton*>(this);
        self->SetDropdownMenu(self->dropdownSource_());
    }
    return dropdown_;
}

void FlatButton::mousePressEvent(QMouseEvent* event)
{
    if (!HasDropdown() || event->button() != Qt::LeftButton) {
        if (!HasDropdown())
            QToolButton::mousePressEvent(event);
        return; // the other mouse buttons do nothing on a drop-down button
    }
    OpenDropdown();
}

void FlatButton::Press()
{
    if (HasDropdown())
        OpenDropdown();
    else
        click();
}

void FlatButton::OpenDropdown()
{
    QMenu* menu = DropdownMenu();
    if (!menu)
        return;
    // Opened on the press itself, below the button's lower-left corner. popup() rather
    // than exec(): the press handler returns and the menu runs in the program's own loop.
    setDown(true);
    menu->popup(mapToGlobal(QPoint(0, height())));
}

FlatButton::Look FlatButton::CurrentLook() const
{
    if (!isEnabled())
        return Look::Disabled;
    if (isDown()) // also while the drop-down menu is open
        return Look::Pressed;
    if (isCheckable() && isChecked())
        return Look::Latched;
    // Hot only while one of the program's windows has the focus. While a press that
    // began here is held, the button keeps the mouse: ask where the pointer really is.
    if (underMouse() && rect().contains(mapFromGlobal(QCursor::pos()))
        && QApplication::activeWindow())
        return Look::Hot;
    return Look::Normal;
}

QPoint FlatButton::GlyphOrigin() const
{
    const QSize cell = cells_[0].size();
    QPoint origin((width() - cell.width() + 1) / 2, (height() - cell.height() + 1) / 2);
    if (CurrentLook() == Look::Pressed)
        origin += QPoint(1, 1);
    return origin;
}

void FlatButton::paintEvent(QPaintEvent*)
{
    const QImage& cell = cells_[static_cast<std::size_t>(CurrentLook())];
    if (cell.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(GlyphOrigin(), cell);
}

void FlatButton::changeEvent(QEvent* event)
{
    // The hot look depends on whether the program is active.
    if (event->type() == QEvent::ActivationChange)
        update();
    QToolButton::changeEvent(event);
}

void FlatButton::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    update();
}

void FlatButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    update();
}
