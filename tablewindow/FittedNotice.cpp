#include "FittedNotice.h"

QString FittedNotice(const StatisticsNotice& notice, const QFontMetrics& metrics, int width)
{
    const qsizetype at =
        notice.shortenable.isEmpty() ? -1 : notice.text.indexOf(notice.shortenable);
    if (metrics.horizontalAdvance(notice.text) <= width || at < 0)
        return notice.text;
    QString rest = notice.text;
    rest.remove(at, notice.shortenable.size());
    const int room = width - metrics.horizontalAdvance(rest);
    QString fitted = notice.text;
    fitted.replace(at, notice.shortenable.size(),
                   metrics.elidedText(notice.shortenable, Qt::ElideMiddle, std::max(room, 0)));
    return fitted;
}
