// A flat picture button with five looks: one cell of a glyph strip for each of normal,
// disabled, pressed, latched down and hot (the pointer over it while the program is
// active). It draws no border and no background, only the cell, centred; while pressed
// the cell sits one pixel further right and down. It may drop down a menu below itself.
#pragma once

#include <QImage>
#include <QToolButton>

#include <array>
#include <functional>

class QMenu;

class FlatButton : public QToolButton {
    Q_OBJECT

public:
    enum class Look { Normal, Disabled, Pressed, Latched, Hot };
    static constexpr int LookCount = 5;

    explicit FlatButton(QWidget* parent = nullptr);

    // The five cells in the order of Look, all of one size, see-through where they
    // should show what lies beneath.
    void SetGlyphCells(const std::array<QImage, LookCount>& cells);

    // Opened below the button when the left mouse button goes down on it; none by default.
    void SetDropdownMenu(QMenu* menu);
    // The same, with the menu asked of `source` the first time it is wanted: a menu built on
    // demand need not be built at start.
    void SetDropdownSource(std::function<QMenu*()> source);
    QMenu* DropdownMenu() const;
    // Opens the drop-down menu as a left press would; nothing without one.
    void OpenDropdown();
    // What a left click does, for a press that comes without the mouse (a screen reader's):
    // opens the drop-down menu, or clicks a button that has none.
    void Press();

    Look CurrentLook() const;
    // Where the current cell is drawn, in the button's coordinates.
    QPoint GlyphOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool HasDropdown() const { return dropdown_ || dropdownSource_; }

    std::array<QImage, LookCount> cells_;
    QMenu* dropdown_ = nullptr;
    std::function<QMenu*()> dropdownSource_;
};
