// Writes a sound as a WAV file: 16-bit PCM, mono, at the buffer's sample rate.
#pragma once

#include <string>

class SoundBuffer;

// False when the file cannot be written.
bool WriteWaveFile(const std::string& path, const SoundBuffer& sound);
