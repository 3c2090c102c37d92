// Qt Multimedia's audio layer warns on standard error without a logging category: at every
// sound given or played without a device, and, once the PulseAudio server has gone, at
// every attempt to reach it again (every three seconds). The game plays on silently then,
// so of all those warnings only the first is said in a run: it tells a player at a terminal
// why there is no sound. Every other message passes as it would.
#pragma once

// Installs the filter in front of the message handler in place; once a run is enough.
void SayAudioWarningsOnce();
