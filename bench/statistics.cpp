/*
 * Sorts its own copy of the samples and interpolates between the two neighbours of the wanted
 * position.
 */
#include "bench/statistics.h"

#include <algorithm>
#include <cmath>

namespace bench {

double quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const double position = q * static_cast<double>(samples.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(position));
  // With q = 1 the position is the last index; the cap keeps the upper neighbour inside.
  const std::size_t above = std::min(below + 1, samples.size() - 1);
  const double fraction = position - static_cast<double>(below);
  // For 1, 2, 4, 8 and q = 0.5 the position is 1.5, giving 2 + (4 - 2) * 0.5 = 3.
  return samples[below] + (samples[above] - samples[below]) * fraction;
}

}  // namespace bench
