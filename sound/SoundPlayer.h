// What the sound module does for the table, declared where the window's side can see it
// without linking Qt Multimedia: the module's root object implements it, and the table asks
// for it with qobject_cast once the module is loaded (see moduleloader/RuntimeModule.h).
#pragma once

#include "SoundCue.h"

#include <QtPlugin>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the cue's sound at once, beside any still playing; without an audio device,
    // or once it has gone, nothing is heard and nothing is said.
    virtual void Play(SoundCue cue) = 0;
};

#define QNTARO_SOUND_PLAYER_IID "io.github.quintaro.SoundPlayer/1"
Q_DECLARE_INTERFACE(SoundPlayer, QNTARO_SOUND_PLAYER_IID)
