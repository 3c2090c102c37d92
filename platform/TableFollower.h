// A window of the program's own beside the table (the statistics and strategy windows) that
// goes into the tray with the table and comes back with it, behind it, so that the table
// keeps the keys.
// Only the program's own hide takes it along: a minimize by the window manager leaves it
// where it is, as any other window.
#pragma once

#include <QObject>

class QWidget;

class TableFollower : public QObject {
    Q_OBJECT

public:
    // Watches `table` for `follower`, and goes with the follower.
    TableFollower(QWidget* follower, QWidget* table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TableHidden();
    void TableShown();
    // Once the table's own window is made again.
    void ComeBack(bool lastOnScreenHasTheKeys);

    QWidget* follower_;
    QWidget* table_;
    bool hiddenWithTable_ = false;
};
