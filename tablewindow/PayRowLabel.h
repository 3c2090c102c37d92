// One pay row of a casino game, as its machines show them: the hand's name at the left and
// what it pays per coin at the right, lined up with the rows above and below. Its text is
// the row as words, "Natural royal flush - 800 : 1", for whoever reads it (the screen
// reader, the tests); the label draws the two columns from the same two parts.
#pragma once

#include "TableLabel.h"

class PayRowLabel : public TableLabel {
    Q_OBJECT

public:
    explicit PayRowLabel(QWidget* parent);

    void SetRow(const QString& hand, qint64 perCoin);
    QString Hand() const { return hand_; }
    QString Amount() const { return amount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString hand_;
    QString amount_;
};
