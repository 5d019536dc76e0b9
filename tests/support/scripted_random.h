// A random source for tests: returns the draws a test expects, in order, and
// fails the test when a draw asks for another range than expected. Once the
// script is used up it either fails (strict) or goes on with a seeded
// generator (for long runs that only force the first problems).
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "drillkit/random.h"

namespace testing_support {

struct Draw {
  int n;        // the n of random_int(n); 0 for a random_fraction draw
  float value;  // the result: a whole number 1..n, or a fraction in [0, 1)
};

class ScriptedRandom : public drillkit::RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<Draw> draws) { script(std::move(draws)); }

  // Appends expected draws.
  void script(std::vector<Draw> draws);
  // After the script: keep drawing from a seeded generator instead of failing.
  void then_seeded(int seed) { fallback_.emplace(seed); }

  void reseed(int seed) override { seeds.push_back(seed); }
  float fraction() override;
  int random_int(int n) override;

  bool done() const { return draws_.empty(); }
  std::vector<int> seeds;  // every reseed, in order

 private:
  std::deque<Draw> draws_;
  std::optional<drillkit::SeededRandom> fallback_;
};

}  // namespace testing_support
