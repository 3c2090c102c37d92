#include "PayRowLabel.h"

#include <QPainter>

PayRowLabel::PayRowLabel(QWidget* parent) : TableLabel(QString(), parent) {}

void PayRowLabel::SetRow(const QString& hand, qint64 perCoin)
{
    hand_ = hand;
    amount_ = QString::number(perCoin);
    setText(QStringLiteral("%1 - %2 : 1").arg(hand_, amount_));
}

void PayRowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect row = contentsRect();
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    DrawLine(painter, row, Qt::AlignLeft | vertical, hand_);
    DrawLine(painter, row, Qt::AlignRight | vertical, amount_);
}
