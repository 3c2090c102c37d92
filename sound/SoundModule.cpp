#include "SoundModule.h"

#include "AudioWarnings.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

// QSoundEffect warns for each sound it is given, or played, without an audio device (no
// audio server, or the one there was has gone): the game plays on silently instead.
bool HasAudioDevice() { return !QMediaDevices::defaultAudioOutput().isNull(); }

} // namespace

SoundModule::SoundModule()
{
    SayAudioWarningsOnce();
    LoadSounds();
}

void SoundModule::LoadSounds()
{
    if (effects_.front() || !HasAudioDevice())
        return;
    for (std::size_t i = 0; i < SoundCues.size(); ++i) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/")
                               + QLatin1String(SoundFileName(SoundCues[i]))));
        effects_[i] = effect;
    }
}

void SoundModule::Play(SoundCue cue)
{
    if (!HasAudioDevice())
        return;
    LoadSounds(); // a device that came after the module
    effects_[std::size_t(cue)]->play();
}
