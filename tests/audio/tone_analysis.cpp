/*
 * Recovers pitch and length from samples by cutting them into runs of one sign, each taken as a
 * half period. Runs of similar length gather in one Stretch, which becomes a tone when silence, a
 * different run length or the end of the samples closes it. expect_tones then compares the result
 * with the tones asked for.
 */
#include "tone_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::testing {

namespace {

int sign(std::int16_t s) { return s > 0 ? 1 : (s < 0 ? -1 : 0); }

struct Stretch {
  long half_periods = 0;
  long samples = 0;
};

}  // namespace

std::vector<HeardTone> find_tones(std::span<const std::int16_t> samples, int sample_rate) {
  std::vector<HeardTone> tones;
  Stretch current;
  auto close = [&] {
    if (current.half_periods >= 4) {
      const double seconds = static_cast<double>(current.samples) / sample_rate;
      // Two half periods make one cycle: 44 of them over 2637 samples at 48000 give about 400.5
      // Hz.
      tones.push_back({current.half_periods / (2.0 * seconds), seconds});
    }
    current = {};
  };
  std::size_t i = 0;
  while (i < samples.size()) {
    const int s = sign(samples[i]);
    std::size_t j = i;
    while (j < samples.size() && sign(samples[j]) == s) ++j;
    const long run = static_cast<long>(j - i);
    i = j;
    if (s == 0) {
      close();
      continue;
    }
    if (current.half_periods > 0) {
      const double mean = static_cast<double>(current.samples) / current.half_periods;
      // The floor of 1.5 samples lets short half periods differ by one through rounding. A wave of
      // 7912 samples in half periods of 120 ends in a run of 112; that is off by 8, more than the
      // 7.2 allowed, so it starts a new stretch, too short to count as a tone.
      if (std::abs(run - mean) > std::max(0.06 * mean, 1.5)) close();
    }
    ++current.half_periods;
    current.samples += run;
  }
  // Nothing follows the last tone to close it, so without this call it would be lost.
  close();
  return tones;
}

void expect_tones(const std::vector<HeardTone>& heard, const std::vector<Tone>& expected) {
  // A different count returns here, before heard is indexed past its end. Rests must not be in
  // expected, since find_tones reports no silence.
  ASSERT_EQ(heard.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE("tone " + std::to_string(k + 1));
    EXPECT_NEAR(heard[k].hz, expected[k].hz, 0.02 * expected[k].hz);
    EXPECT_NEAR(heard[k].seconds, expected[k].ticks / ticks_per_second, 1.0 / ticks_per_second);
  }
}

}  // namespace platform::testing
