// Order statistics of a handful of samples.
#pragma once

#include <vector>

namespace bench {

// The q-quantile (0..1) by linear interpolation between closest ranks; 0 for no samples.
double quantile(std::vector<double> samples, double q);
inline double median(const std::vector<double>& samples) { return quantile(samples, 0.5); }

}  // namespace bench
