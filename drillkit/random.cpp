#include "drillkit/random.h"

namespace drillkit {

int RandomSource::random_int(int n) { return static_cast<int>(fraction() * static_cast<float>(n)) + 1; }

// The top 24 bits of a draw, as a fraction: exact in single precision and
// below 1, so that fraction() * n never reaches n.
float SeededRandom::fraction() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

int seed_from_time_of_day(int seconds_since_midnight) {
  const int hours = seconds_since_midnight / 3600;
  const int minutes = seconds_since_midnight / 60 % 60;
  const int seconds = seconds_since_midnight % 60;
  return hours * 120 + minutes * 60 + seconds;
}

}  // namespace drillkit
