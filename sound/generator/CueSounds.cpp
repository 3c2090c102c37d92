#include "CueSounds.h"

#include <initializer_list>

namespace {

// Equal-tempered pitches, in Hz.
constexpr double C4 = 261.63, Eb4 = 311.13, E4 = 329.63, G4 = 392.00;
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, C7 = 2093.00;

// The loudest a sound gets: well below full scale, so that the game stays quiet beside what
// else the desktop plays. The clicks are quieter still.
constexpr double TonePeak = 0.30;
constexpr double ClickPeak = 0.20;

// `count` clicks `apart` s apart, as cards leave the deck one after the other.
SoundBuffer Clicks(int count, double apart)
{
    SoundBuffer sound;
    for (int i = 0; i < count; ++i)
        sound.AddClick(i * apart, 0.03, 1.0, 17u + 31u * std::uint32_t(i));
    sound.Normalize(ClickPeak);
    return sound;
}

// Tones struck `apart` s apart, each ringing for `ring` s.
SoundBuffer Notes(std::initializer_list<double> pitches, double apart, double ring)
{
    SoundBuffer sound;
    double start = 0;
    for (const double pitch : pitches) {
        sound.AddTone(start, pitch, ring, 1.0);
        start += apart;
    }
    sound.Normalize(TonePeak);
    return sound;
}

SoundBuffer BigWin()
{
    // Up two octaves and a chord that rings out.
    SoundBuffer sound;
    const double run[] = {C5, E5, G5, C6, E6, G6, C7};
    for (int i = 0; i < 7; ++i)
        sound.AddTone(i * 0.09, run[i], 0.35, 1.0);
    for (const double pitch : {C5, E5, G5, C6})
        sound.AddTone(0.70, pitch, 0.9, 0.6);
    sound.Normalize(TonePeak);
    return sound;
}

SoundBuffer Sound(SoundCue cue)
{
    switch (cue) {
    case SoundCue::Deal: return Clicks(5, 0.045);
    case SoundCue::CardTurned: return Clicks(1, 0);
    case SoundCue::Draw: return Clicks(3, 0.05);
    case SoundCue::Win: return Notes({C5, E5, G5, C6}, 0.08, 0.3);
    case SoundCue::BigWin: return BigWin();
    case SoundCue::DoubleUpWon: return Notes({G5, C6}, 0.1, 0.25);
    case SoundCue::DoubleUpLost: return Notes({E4, C4}, 0.15, 0.35);
    case SoundCue::MoneyGone: return Notes({G4, Eb4, C4}, 0.22, 0.6);
    }
    return {};
}

} // namespace

SoundBuffer MakeCueSound(SoundCue cue)
{
    SoundBuffer sound = Sound(cue);
    // QSoundEffect (Qt 6.4) ends its stream once it has handed over the last sample, before
    // the audio server has played what it still holds: on PulseAudio the last 50 to 100 ms
    // were lost. What it cuts off now is silence.
    sound.AddSilence(0.25);
    return sound;
}
