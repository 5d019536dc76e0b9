// Hears a sound the way a test can: finds the tones in samples by their zero
// crossings.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/speaker.h"

namespace platform::testing {

struct HeardTone {
  double hz;
  double seconds;
};

// The tones of a square wave, in order. A tone is a stretch of
// half periods of near equal length; silence separates tones. Pieces of a
// few half periods (where one tone ends inside a half period of the next)
// are left out.
std::vector<HeardTone> find_tones(std::span<const std::int16_t> samples, int sample_rate);

// Expects `heard` to be `expected`: each pitch within 2 %, each length within
// one tick.
void expect_tones(const std::vector<HeardTone>& heard, const std::vector<Tone>& expected);

}  // namespace platform::testing
