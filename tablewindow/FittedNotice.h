// A notice made to fit the one line that shows it: where it is too wide, the part of it that
// may be shortened (a directory's path) loses its middle, so that its start and its end,
// which tell the player most, still show.
#pragma once

#include "stats/StatisticsStore.h"

#include <QFontMetrics>
#include <QString>

QString FittedNotice(const StatisticsNotice& notice, const QFontMetrics& metrics, int width);
