/*
 * Builds the rounded and the unrounded function tables in one pass and searches the rounded ones
 * backwards from a ratio to an angle. A lookup before fill() would read zeros, so
 * build_tables_once has to come before the first problem's draws.
 */
#include "modules/trig/trig_tables.h"

#include <cmath>
#include <numbers>

#include "drillkit/topic_context.h"

namespace trig {

// f = 2 starts at position 3 and gives "cos"; f has to be 1 to 3.
std::string function_name(int f) { return std::string("sincostan").substr(static_cast<std::size_t>(3 * f - 3), 3); }

float to_four_decimals(float v) { return std::floor(v * 10000.0f + 0.5f) / 10000.0f; }

float to_two_decimals(float v) { return std::floor(100.0f * v + 0.5f) / 100.0f; }

float exact_to_two_decimals(double v) { return static_cast<float>(std::floor(100.0 * v + 0.5) / 100.0); }

void TrigTables::fill() {
  for (int d = 1; d <= 90; ++d) {
    const float x = static_cast<float>(d) * degree_factor;
    const auto i = static_cast<std::size_t>(d);
    sine_table_[i] = to_four_decimals(std::sin(x));
    cosine_table_[i] = to_four_decimals(std::cos(x));
    tangent_table_[i] = to_four_decimals(std::tan(x));
    const double exact_x = d * (std::numbers::pi / 180);
    exact_sine_[i] = std::sin(exact_x);
    exact_cosine_[i] = std::cos(exact_x);
    exact_tangent_[i] = std::tan(exact_x);
  }
  filled_ = true;
}

int TrigTables::angle_from_table(int f, float ratio) const {
  const auto t = [this, f](int d) { return value(f, d); };
  // The first d whose entry and the next one enclose the ratio.
  int d = 1;
  // The end checks leave a ratio strictly between the first and last entries, so some neighbouring
  // pair encloses it. The limit on d keeps d + 1 inside the table.
  if (f == cosine) {
    // A decreasing table.
    if (ratio >= t(1)) return 1;
    if (ratio <= t(90)) return 90;
    while (d < 89 && !(t(d) >= ratio && ratio >= t(d + 1))) ++d;
  } else {
    // An increasing table; the tangent's ends at 89 degrees.
    const int last = f == sine ? 90 : 89;
    if (ratio <= t(1)) return 1;
    if (ratio >= t(last)) return last;
    while (d < last - 1 && !(t(d) <= ratio && ratio <= t(d + 1))) ++d;
  }
  // For a sine ratio of 0.51, d is 30: the distances are 0.01 to 0.5000 and 0.005 to 0.5150, so
  // the result is 31.
  return std::fabs(ratio - t(d)) < std::fabs(ratio - t(d + 1)) ? d : d + 1;
}

void build_tables_once(drillkit::TopicContext& drill, TrigTables& tables) {
  if (tables.filled()) return;
  drill.notice(23, 5, "Building internal tables");
  tables.fill();
}

}  // namespace trig
