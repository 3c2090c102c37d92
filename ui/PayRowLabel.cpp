/*
 * Paints a pay row as two parts, the hand's name at the left edge and the amount at the right,
 * from what SetRow stored.
 */
#include "PayRowLabel.h"

#include <QPainter>

PayRowLabel::PayRowLabel(QWidget* parent) : QLabel(parent) {}

void PayRowLabel::SetRow(const QString& hand, qint64 perCoin)
{
    hand_ = hand;
    amount_ = QString::number(perCoin);
    // The joined text is not painted; it serves text() and the label's size hint.
    setText(QStringLiteral("%1 - %2 : 1").arg(hand_, amount_));
}

void PayRowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect row = contentsRect();
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    painter.drawText(row, int(Qt::AlignLeft | vertical), hand_);
    painter.drawText(row, int(Qt::AlignRight | vertical), amount_);
}
