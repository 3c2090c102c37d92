// The sound module (libqntaro_sound.so): plays the table's sounds, compiled into it as Qt
// resources, with Qt Multimedia's QSoundEffect. Each sound is loaded once, when the module
// is (or, without an audio device then, when one is first there), so that a cue starts as
// soon as it is played.
#pragma once

#include "SoundPlayer.h"

#include <QObject>

#include <array>

class QSoundEffect;

class SoundModule : public QObject, public SoundPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QNTARO_SOUND_PLAYER_IID)
    Q_INTERFACES(SoundPlayer)

public:
    SoundModule();

    void Play(SoundCue cue) override;

private:
    void LoadSounds();

    std::array<QSoundEffect*, SoundCues.size()> effects_{};
};
