/*
 * Checks the random numbers the drills draw: whole numbers from 1 to n, repeatable sequences for a
 * given seed, redrawing to avoid a repeat, and the seed taken from the time of day.
 */
#include "drillkit/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace drillkit {
namespace {

TEST(Random, WholeNumbersCoverTheirRangeAndNothingElse) {
  SeededRandom r(1234);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.random_int(9);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 9);
    seen.insert(v);
    ASSERT_EQ(r.random_int(1), 1);
  }
  // With the bounds asserted above, nine distinct values mean that each of 1 to 9 came up.
  EXPECT_EQ(seen.size(), 9u);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  SeededRandom a(2000), b(7);
  b.reseed(2000);
  std::vector<int> first, second;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.random_int(20));
    second.push_back(b.random_int(20));
  }
  EXPECT_EQ(first, second);
  // A sequence fixed by the seed alone, on every platform.
  SeededRandom c(0);
  // The fraction is the top 24 bits of the generator's first 32-bit output over 2 to the 24th:
  // 9207562 / 16777216, about 0.5488.
  EXPECT_FLOAT_EQ(c.fraction(), static_cast<float>(2357136044u >> 8) / 16777216.0f);
}

TEST(Random, DrawOtherThanDrawsAgainUntilTheDrawDiffersFromTheLast) {
  const struct {
    std::vector<int> draws;
    int last;
    int drawn;
  } cases[] = {
      {{3}, 5, 3},        // differs at once
      {{5, 5, 2}, 5, 2},  // drawn again while equal
      {{1}, 0, 1},        // nothing drawn before
  };
  for (const auto& c : cases) {
    std::size_t next = 0;
    const Draw draw = [&](int n) {
      EXPECT_EQ(n, 9);
      // at() throws when a draw is asked for beyond the scripted ones, so one redraw too many
      // fails the test.
      return c.draws.at(next++);
    };
    EXPECT_EQ(draw_other_than(draw, 9, c.last), c.drawn);
    EXPECT_EQ(next, c.draws.size()) << "every draw used, none after";
  }
}

TEST(Random, TheLargestFractionStaysBelowEveryRange) {
  struct Top : RandomSource {
    void reseed(int) override {}
    // The largest multiple of 2 to the -24th below 1. Rounding while scaling it by n must not
    // reach n, or the result would be n + 1.
    float fraction() override { return 1.0f - 1.0f / 16777216.0f; }
  } top;
  for (int n = 1; n <= 32767; ++n) ASSERT_EQ(top.random_int(n), n) << n;
}

TEST(Random, SeedsFromTheTimeOfDay) {
  EXPECT_EQ(seed_from_time_of_day(0), 0);
  EXPECT_EQ(seed_from_time_of_day(86399), 23 * 120 + 59 * 60 + 59);
  EXPECT_EQ(seed_from_time_of_day(3600 + 2 * 60 + 3), 120 + 120 + 3);
}

}  // namespace
}  // namespace drillkit
