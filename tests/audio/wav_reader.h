// Reads back a 16-bit mono WAV file as the tone output writes it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform::testing {

struct Wav {
  int sample_rate = 0;
  std::vector<std::int16_t> samples;
};

// nullopt when the file is missing or not 16-bit mono PCM with consistent
// chunk sizes.
std::optional<Wav> read_wav(const std::filesystem::path& path);

}  // namespace platform::testing
