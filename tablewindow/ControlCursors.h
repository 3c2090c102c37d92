// The table's mouse pointers: each control is given the index of its pointer in the table's
// cursor pictures at once, and the pointers themselves once the window's first frame is
// painted (or when first asked for): until the pointer is over the window none is seen, and
// making them (their pictures and masks) would delay that frame.
#pragma once

#include <QObject>

#include <memory>

class CursorTable;
class QWidget;

class ControlCursors : public QObject {
public:
    // The name of the dynamic property that holds the index of a control's pointer.
    static constexpr const char* IndexProperty = "cursorIndex";

    // The pointers of `window` and its controls.
    explicit ControlCursors(QWidget* window);
    ~ControlCursors() override;

    // Gives `control` the pointer at `cursorIndex`: at once when the pointers are made, else
    // when they are.
    void Set(QWidget* control, int cursorIndex);
    // The pointers, made now if they are not yet.
    const CursorTable& Cursors();

private:
    void Load();

    QWidget* window_;
    std::unique_ptr<CursorTable> cursors_;
};
