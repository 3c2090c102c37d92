/*
 * Lays a sound out as a 44-byte header and then its samples, in one pass from front to back. The
 * sizes come from the sample count before the first byte is written, so no field has to be patched
 * afterwards.
 */
#include "WaveFile.h"

#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// WAV's numbers are little-endian whatever the machine.
void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WriteWaveFile(const std::string& path, const SoundBuffer& sound)
{
    constexpr std::uint32_t Channels = 1;
    constexpr std::uint32_t BytesPerSample = 2;
    const std::uint32_t dataBytes = std::uint32_t(sound.Samples().size()) * BytesPerSample;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The bytes that follow this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's head, then the data. 1000 samples make 2000 data bytes, so 2036 here.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4); // the format chunk's size
    Put(out, 1, 2);  // PCM
    Put(out, Channels, 2);
    Put(out, SoundBuffer::SampleRate, 4);
    Put(out, SoundBuffer::SampleRate * Channels * BytesPerSample, 4);
    Put(out, Channels * BytesPerSample, 2);
    Put(out, BytesPerSample * 8, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const float sample : sound.Samples()) {
        // Clamped first, as a louder sample would not fit 16 bits; 1.0 becomes 32767 and -1.0
        // becomes -32767.
        const long value = std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F);
        Put(out, std::uint32_t(std::int16_t(value)) & 0xFFFF, 2);
    }
    // A failed open or write leaves the stream failed, so this one check covers them all.
    return bool(out.flush());
}
