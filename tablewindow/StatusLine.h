// The table's status line: the game's own texts, and in front of them a notice that stays in
// view until the next deal, with the game's texts waiting behind it meanwhile.
#pragma once

#include "stats/StatisticsStore.h"

#include <QObject>
#include <QString>

class QLabel;

class StatusLine : public QObject {
    Q_OBJECT

public:
    // Shows its texts on `label`, and goes with it.
    explicit StatusLine(QLabel* label);

    void SetText(const QString& text);
    // The first of `texts` the line has room for (the last, if none fits), with the first as
    // the line's tooltip when it did not fit.
    void SetText(const QStringList& texts);
    // A notice too long for the line is shortened where it allows, and its whole text is
    // the line's tooltip.
    void ShowNotice(const StatisticsNotice& notice);
    // The game's latest text takes the line again.
    void ReleaseNotice();

private:
    QLabel* label_;
    bool noticeShown_ = false;
    QString textBehindNotice_;
};
