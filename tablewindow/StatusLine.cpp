#include "StatusLine.h"

#include "FittedNotice.h"

#include <QLabel>

StatusLine::StatusLine(QLabel* label) : QObject(label), label_(label) {}

void StatusLine::SetText(const QString& text)
{
    if (noticeShown_)
        textBehindNotice_ = text;
    else
        label_->setText(text);
}

void StatusLine::SetText(const QStringList& texts)
{
    const int room = label_->contentsRect().width();
    QString shown = texts.last();
    for (const QString& text : texts)
        if (label_->fontMetrics().horizontalAdvance(text) <= room) {
            shown = text;
            break;
        }
    SetText(shown);
    label_->setToolTip(shown == texts.first() ? QString() : texts.first());
}

void StatusLine::ShowNotice(const StatisticsNotice& notice)
{
    if (!noticeShown_)
        textBehindNotice_ = label_->text();
    noticeShown_ = true;
    const QString shown =
        FittedNotice(notice, label_->fontMetrics(), label_->contentsRect().width());
    label_->setText(shown);
    label_->setToolTip(shown == notice.text ? QString() : notice.text);
}

void StatusLine::ReleaseNotice()
{
    if (!noticeShown_)
        return;
    noticeShown_ = false;
    label_->setToolTip({});
    label_->setText(textBehindNotice_);
}
