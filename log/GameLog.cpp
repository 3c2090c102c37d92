/*
 * Defines the logging category; messages below warning level are off by default.
 */
#include "GameLog.h"

Q_LOGGING_CATEGORY(lcQuintaro, "quintaro", QtWarningMsg)
