// What a screen reader says of the table: the window as a frame named by its title, each
// button by its hint, each card by its face and whether it is held, the pay rows of the game
// dealt with the one that is lit, and the amounts by what they are.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class PayRowBand;
class QLabel;
class TableController;
class TableWindow;

class TableAccessibility : public QObject {
    Q_OBJECT

public:
    // Names the controls of `table` and keeps their names up to date; goes with the table.
    TableAccessibility(TableWindow* table, const TableController& controller);

private:
    static void SpeakPayRow(QLabel* row, bool lit);
    static void SpeakPayRows(const PayRowBand& rows);
    void SpeakAmount(QLabel* label);

    // What each amount on the table is, as said before its value.
    QHash<QLabel*, QString> amounts_;
};
