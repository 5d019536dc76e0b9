#include "platform/real/audio/square_wave.h"

#include <cmath>

namespace platform {

namespace {

const std::int16_t amplitude = static_cast<std::int16_t>(std::lround(tone_level * 32767.0f));

}  // namespace

std::int64_t tone_samples(Tone tone, int sample_rate) {
  if (tone.ticks <= 0 || sample_rate <= 0) return 0;
  return std::llround(tone.ticks * static_cast<double>(sample_rate) / ticks_per_second);
}

void render_tone(Tone tone, int sample_rate, std::int64_t first, std::span<std::int16_t> out) {
  const std::int64_t length = tone_samples(tone, sample_rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::int64_t n = first + static_cast<std::int64_t>(i);
    if (tone.hz <= 0 || n < 0 || n >= length) {
      out[i] = 0;
      continue;
    }
    // Sample n lies in half period floor(2 n hz / rate); even halves are
    // high. Whole numbers keep the pitch exact over any length of tone.
    const std::int64_t half = 2 * n * tone.hz / sample_rate;
    out[i] = half % 2 == 0 ? amplitude : static_cast<std::int16_t>(-amplitude);
  }
}

std::vector<std::int16_t> render_tones(std::span<const Tone> tones, int sample_rate) {
  std::int64_t total = 0;
  for (const Tone& t : tones) total += tone_samples(t, sample_rate);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(total));
  std::size_t at = 0;
  for (const Tone& t : tones) {
    const auto n = static_cast<std::size_t>(tone_samples(t, sample_rate));
    render_tone(t, sample_rate, 0, std::span(samples).subspan(at, n));
    at += n;
  }
  return samples;
}

}  // namespace platform
