// The linear fraction texts in lowest terms, and the sign exchanges.
#include "modules/fraction/fraction_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fraction::build_fraction_text;

TEST(FractionText, IsInLowestTermsAndKeepsTheOneAndTheSigns) {
  struct Case {
    int p, q, r;
    const char* text;
  };
  for (const Case& c : {
           Case{4, -6, 8, "(2x - 3)/4"}, Case{-2, 3, 12, "(-2x + 3)/12"},
           Case{1, 2, 3, "(1x + 2)/3"},                                   // the coefficient 1 is written
           Case{1, 26, 12, "(1x + 26)/12"}, Case{6, 9, 3, "(2x + 3)/1"},  // the denominator 1 too
           Case{2, 0, 6, "(1x + 0)/3"},                                   // a constant of 0 reduces with the rest
           Case{-12, -18, 6, "(-2x - 3)/1"}, Case{10, 15, 81, "(10x + 15)/81"},  // no common divisor of all three
       }) {
    EXPECT_EQ(build_fraction_text(c.p, c.q, c.r), c.text) << c.p << ", " << c.q << ", " << c.r;
  }
}

}  // namespace
