// Topic 5, "Square Roots": a square root to the nearest hundredth (typed),
// and the sum and the product of square roots (chosen among four numbers).
#pragma once

#include <array>
#include <string_view>

#include "drillkit/module.h"
#include "drillkit/question.h"
#include "drillkit/rounding.h"

namespace intro {

inline constexpr std::string_view square_roots_name = "Square Roots";

using drillkit::nearest_whole;
// The square root of N in thousandths, rounded to hundredths by its
// thousandths digit alone (1410 for 2, 2240 for 5), in single precision.
int root_in_thousandths(int N);
// The four choice values of a√b + √c, and of √b·√c, in the order placed (the
// correct one first); a distractor equal to an earlier choice is raised by
// one until it differs.
std::array<int, 4> radical_sum_choices(int a, int b, int c);
std::array<int, 4> radical_product_choices(int b, int c);

class SquareRoots : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

 private:
  static drillkit::Question root_to_hundredths(drillkit::TopicContext& drill);
  static drillkit::Question sum_of_radicals(drillkit::TopicContext& drill);
  static drillkit::Question product_of_radicals(drillkit::TopicContext& drill);
};

}  // namespace intro
