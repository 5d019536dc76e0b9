// Samples as a WAV file: 16-bit mono PCM, to listen to a sound or look at it
// in place of the audio device.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// The whole file's bytes.
std::string wav_bytes(std::span<const std::int16_t> samples, int sample_rate);

}  // namespace platform
