// The program's logging category, "quintaro". Where a broken installation makes the program
// fall back on something plainer (a cursor or an icon picture that does not load), it says so
// here once, naming what failed; a sound start says nothing.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcQuintaro)
