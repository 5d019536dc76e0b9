/*
 * Builds a multiple-choice question on which of four fractions is the smallest or the largest. The
 * draw repeats until the four differ; the problem builder then sorts them and moves the answer to
 * the first place. Both steps compare hundredfold values, so a drawn problem reaches the sort
 * without ties.
 */
#include "modules/fraction/smallest_or_largest.h"

#include <utility>

#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"

namespace fraction {

// Adding d before dividing by 2d does the rounding in whole numbers: 2/3 gives (400 + 3) / 6 = 67.
// d must not be 0.
int hundredfold(int n, int d) { return (200 * n + d) / (2 * d); }

bool distinct_fractions(const SmallestOrLargest& p) {
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i + 1; j < 4; ++j) {
      // 1/2 and 2/4 both give 50 and are refused. Unequal fractions in the drawn ranges lie at
      // least 1/72 apart, so rounding to hundredths keeps them distinct.
      if (hundredfold(p.numerator[i], p.denominator[i]) == hundredfold(p.numerator[j], p.denominator[j])) return false;
    }
  }
  return true;
}

SmallestOrLargest draw_smallest_or_largest(drillkit::TopicContext& drill) {
  SmallestOrLargest p{};
  do {
    for (std::size_t i = 0; i < 4; ++i) {
      p.numerator[i] = drill.random_int(9);
      p.denominator[i] = drill.random_int(8) + 1;
    }
  } while (!distinct_fractions(p));
  p.largest = drill.random_int(2) == 2;
  return p;
}

ChoiceProblem smallest_or_largest_problem(const SmallestOrLargest& p) {
  std::array<int, 4> value{};
  drillkit::ChoiceTexts texts;
  for (std::size_t i = 0; i < 4; ++i) {
    value[i] = hundredfold(p.numerator[i], p.denominator[i]);
    texts[i] = drillkit::number_text(p.numerator[i]) + "/" + drillkit::bare_digits(p.denominator[i]);
  }
  // Ascending by value, each text moving with its value.
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i; j < 4; ++j) {
      if (value[i] > value[j]) {
        std::swap(value[i], value[j]);
        std::swap(texts[i], texts[j]);
      }
    }
  }
  // The largest goes first; the smallest takes its place.
  if (p.largest) std::swap(texts[0], texts[3]);

  return {{{7, 1, "Which of the following fractions"},
           {8, 1, std::string("is the ") + (p.largest ? "largest?" : "smallest?")}},
          texts};
}

}  // namespace fraction
