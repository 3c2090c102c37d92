// The statistics file's bytes, both ways: its JSON read into figures and preferences, and
// written from them. Apart from the file itself (StatisticsFile), so that the reader can be
// driven with any bytes at all.
#pragma once

#include "StoredStatistics.h"

#include <QByteArray>

// What `bytes` hold: Sound, LaterVersion or Damaged (never NoFile). Files of every version
// are read; version 2's figures are the classic game's.
StatisticsReading ReadStatisticsJson(const QByteArray& bytes);

// The text of a file of the current version holding `statistics`.
QByteArray StatisticsJson(const StoredStatistics& statistics);
