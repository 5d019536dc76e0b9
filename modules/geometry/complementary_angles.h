// Topic 3, "Complementary Angles": one of two complementary angles in a
// given ratio, chosen among four.
#pragma once

#include <string_view>

#include "drillkit/module.h"

namespace geometry {

inline constexpr std::string_view complementary_angles_name = "Complementary Angles";

// The ratio m:n of a ratio code 1 to 11: codes 1 to 8 are 1:8 to 8:1, then
// 1:1, 1:2 and 1:5.
struct Ratio {
  int m;
  int n;
};
Ratio ratio_of_code(int code);

// The angles of a ratio: p for the part m, q = 90 - p. For 1:1 (45 and 45)
// q is 65 instead, so that the four choices differ; the question then asks
// for the smaller one, 45.
struct AnglePair {
  int p;
  int q;
};
AnglePair angle_pair(Ratio ratio);

// The value of choice i (1 to 4): p + 10, the larger angle, the smaller
// angle, their difference; the first and the last moved by 5 where they
// would repeat another choice.
int complementary_choice(int i, AnglePair angles);

class ComplementaryAngles : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

  // The ratio code of the previous problem, 0 before the first: no code
  // comes twice in a row, also across visits of the topic.
  int last_ratio_code = 0;
};

}  // namespace geometry
