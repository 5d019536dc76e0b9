// Topic 1, "Fractions": five kinds of problem, each with four choices:
// the quotient and the product of two powers of x, the sum of two linear
// fractions, the simplest form of a product, and the smallest or largest of
// four fractions.
#pragma once

#include <string_view>

#include "drillkit/module.h"

namespace fraction {

inline constexpr std::string_view fractions_name = "Fractions";

class Fractions : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace fraction
