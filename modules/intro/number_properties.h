// Topic 1, "Number Properties": which of four named properties of numbers
// justifies an equation of small whole numbers.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/module.h"

namespace intro {

inline constexpr std::string_view number_properties_name = "Number Properties";

// The name of property p (1 to 7) of group g (1 or 2); a long name comes in
// two pieces, the second printed on the next row (empty when there is none).
struct PropertyName {
  std::string_view first;
  std::string_view second;
};
PropertyName property_name(int g, int p);

// The equation that property p of group g justifies, built from the three
// different numbers a, b and c (1 to 9), and the column it starts at. Group 2
// has no equation for property 6, which is never asked.
struct Equation {
  int col;
  std::string text;
};
Equation property_equation(int g, int p, int a, int b, int c);

class NumberProperties : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

  // The property and group asked last, for the whole run of the program (0
  // before the first problem): the next problem does not ask the same again.
  int last_property = 0;
  int last_group = 0;
};

}  // namespace intro
