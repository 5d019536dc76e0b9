// Topic 1, "Circles": the circumference of a circle from its radius or its
// diameter, chosen among four multiples of pi.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/module.h"

namespace geometry {

inline constexpr std::string_view circles_name = "Circles";

// The text of choice i (1 to 4) for the given length r, as it stands from
// column 11 of its row: the multiple of pi right-aligned in four columns,
// then the pi sign. Choice 2 is r pi (the circumference for a diameter r),
// choice 3 is 2r pi (for a radius r); choices 1 and 4 are half and square.
std::string circle_choice(int i, int r);

class Circles : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace geometry
