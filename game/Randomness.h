// Where the shuffle gets its randomness: a clock that gives the seed and a generator of
// uniform reals. Both come in from outside so that tests and tools can be deterministic.
#pragma once

#include "Clock.h"
#include "MersenneRandom.h"
#include "RandomSource.h"
#include "SystemClock.h"
#include "TickingClock.h"
