// The random numbers every problem rests on.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace drillkit {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The sequence that follows depends on the seed only.
  virtual void reseed(int seed) = 0;
  // A uniform fraction in [0, 1), single precision.
  virtual float fraction() = 0;
  // A whole number from 1 to n: the integer part of fraction() * n, plus 1.
  virtual int random_int(int n);
};

// The generator of the real programs: a Mersenne twister, the same on every
// platform; each fraction is its top 24 bits, exact in single precision.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(int seed = 0) { reseed(seed); }
  void reseed(int seed) override { engine_.seed(static_cast<std::uint32_t>(seed)); }
  float fraction() override;

 private:
  std::mt19937 engine_;
};

// The generator seeded with one fixed seed at every reseeding (each title
// screen reseeds from the time of day): a worksheet's seed, or a test's, so
// that the same seed gives the same problems.
class FixedSeedRandom : public RandomSource {
 public:
  explicit FixedSeedRandom(int seed) : seed_(seed), random_(seed) {}
  void reseed(int) override { random_.reseed(seed_); }
  float fraction() override { return random_.fraction(); }

 private:
  int seed_;
  SeededRandom random_;
};

// A draw of random_int(n): a drill's own in the programs, any source in tests.
using Draw = std::function<int(int)>;

// The draws of a source with random_int (a Drill, a RandomSource) as a
// Draw; the source outlives it.
template <class Source>
Draw draws_of(Source& source) {
  return [&source](int n) { return source.random_int(n); };
}

// random_int(n) drawn again until it differs from `last`: a problem that
// must not repeat the one before it, two values that must differ.
inline int draw_other_than(const Draw& draw, int n, int last) {
  int drawn = draw(n);
  while (drawn == last) drawn = draw(n);
  return drawn;
}
template <class Source>
requires requires(Source& source) { source.random_int(1); }
int draw_other_than(Source& source, int n, int last) { return draw_other_than(draws_of(source), n, last); }

// The seed of a title screen: hours * 120 + minutes * 60 + seconds of the time of day.
int seed_from_time_of_day(int seconds_since_midnight);

}  // namespace drillkit
