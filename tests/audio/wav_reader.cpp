/*
 * Loads the whole file, accepts it when the fixed 44-byte header agrees with itself and with the
 * file's length, and turns what follows into samples. One little-endian byte reader serves both
 * the header's numbers and the samples.
 */
#include "wav_reader.h"

#include <fstream>
#include <iterator>
#include <string>

namespace platform::testing {

namespace {

std::uint32_t get(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t v = 0;
  for (int i = count - 1; i >= 0; --i) {
    v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return v;
}

}  // namespace

std::optional<Wav> read_wav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // The length is tested first, since compare throws when its start lies past the end.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
      bytes.compare(36, 4, "data") != 0) {
    return std::nullopt;
  }
  const std::uint32_t data = get(bytes, 40, 4);
  // With 1000 bytes of data the RIFF size must be 1036 and the file 1044 bytes long; 48000 samples
  // a second need a byte rate of 96000.
  if (get(bytes, 4, 4) != 36 + data || get(bytes, 16, 4) != 16 || get(bytes, 20, 2) != 1 || get(bytes, 22, 2) != 1 ||
      get(bytes, 34, 2) != 16 || get(bytes, 28, 4) != 2 * get(bytes, 24, 4) || bytes.size() != 44 + data) {
    return std::nullopt;
  }
  Wav wav;
  wav.sample_rate = static_cast<int>(get(bytes, 24, 4));
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    wav.samples.push_back(static_cast<std::int16_t>(get(bytes, at, 2)));
  }
  return wav;
}

}  // namespace platform::testing
