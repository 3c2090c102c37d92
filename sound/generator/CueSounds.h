// How each of the table's sounds is made: clicks of noise for the cards, soft bell tones for
// wins and losses.
#pragma once

#include "SoundBuffer.h"
#include "sound/SoundCue.h"

SoundBuffer MakeCueSound(SoundCue cue);
