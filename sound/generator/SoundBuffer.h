// A mono sound being synthesised, as samples from -1 to 1: the pieces of a cue (bell-like
// tones and short noise clicks) are added in at their start times.
#pragma once

#include <cstdint>
#include <vector>

class SoundBuffer {
public:
    static constexpr int SampleRate = 44100;

    // A tone of `frequency` Hz from `start` s, struck and dying away over `length` s, at
    // `level` (its peak, before the whole is scaled).
    void AddTone(double start, double frequency, double length, double level);
    // A card's click: a burst of softened noise from `start` s, `length` s long. The same
    // `seed` gives the same click, so that the build writes the same files every time.
    void AddClick(double start, double length, double level, std::uint32_t seed);
    // Scales the whole so that its loudest sample is `peak`.
    void Normalize(double peak);
    // Silence after the end, `length` s of it.
    void AddSilence(double length) { Span(Duration(), length); }
    double Duration() const { return double(samples_.size()) / SampleRate; }

    const std::vector<float>& Samples() const { return samples_; }

private:
    // The samples from `start` s for `length` s, made room for.
    float* Span(double start, double length);

    std::vector<float> samples_;
};
