// Kind 5 of "Fractions": the smallest or the largest of four fractions.
#pragma once

#include <array>

#include "modules/fraction/question_lines.h"

namespace fraction {

struct SmallestOrLargest {
  std::array<int, 4> numerator;    // 1 to 9
  std::array<int, 4> denominator;  // 2 to 9
  bool largest;
};

// A hundred times n/d, to the nearest whole number (halves upwards).
int hundredfold(int n, int d);

// Whether no two of the fractions have the same hundredfold value, so that
// no two are equal or too close to tell.
bool distinct_fractions(const SmallestOrLargest& p);

// Draws the four fractions (numerator, then denominator = random_int(8) + 1,
// in turn) until they are distinct, then which end is asked for.
SmallestOrLargest draw_smallest_or_largest(drillkit::TopicContext& drill);

// Rows 7 and 8 of the question and the four fractions, sorted by value, the
// one asked for first.
ChoiceProblem smallest_or_largest_problem(const SmallestOrLargest& p);

}  // namespace fraction
