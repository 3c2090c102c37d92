#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

int SampleCount(double seconds) { return int(std::lround(seconds * SoundBuffer::SampleRate)); }

// Rises over a few milliseconds, so that a sound starts at once but without a crack, then
// dies away exponentially, down to silence at the end of its length.
double Envelope(int index, int count, double attackSeconds, double decayPerSecond)
{
    const double t = double(index) / SoundBuffer::SampleRate;
    const double attack = std::min(1.0, t / attackSeconds);
    const double tail = 1.0 - double(index) / count; // no step at the end
    return attack * std::exp(-decayPerSecond * t) * tail;
}

} // namespace

float* SoundBuffer::Span(double start, double length)
{
    const std::size_t end = std::size_t(SampleCount(start) + SampleCount(length));
    if (samples_.size() < end)
        samples_.resize(end, 0.0F);
    return samples_.data() + SampleCount(start);
}

void SoundBuffer::AddTone(double start, double frequency, double length, double level)
{
    float* out = Span(start, length);
    const int count = SampleCount(length);
    for (int i = 0; i < count; ++i) {
        const double phase = 2 * std::numbers::pi * frequency * i / SampleRate;
        // A little of the octave above makes it a soft bell rather than a bare beep.
        const double wave = std::sin(phase) + 0.25 * std::sin(2 * phase) * std::exp(-8.0 * i / SampleRate);
        out[i] += float(level * wave * Envelope(i, count, 0.004, 4.0 / length));
    }
}

void SoundBuffer::AddClick(double start, double length, double level, std::uint32_t seed)
{
    float* out = Span(start, length);
    const int count = SampleCount(length);
    std::minstd_rand noise(seed);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    // A one-pole low-pass takes the hiss off the noise: a card on felt, not a hiss.
    double softened = 0;
    for (int i = 0; i < count; ++i) {
        softened += 0.35 * (white(noise) - softened);
        out[i] += float(level * 2.0 * softened * Envelope(i, count, 0.001, 6.0 / length));
    }
}

void SoundBuffer::Normalize(double peak)
{
    float loudest = 0;
    for (const float sample : samples_)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest <= 0)
        return;
    const float scale = float(peak) / loudest;
    for (float& sample : samples_)
        sample *= scale;
}
