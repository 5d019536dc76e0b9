// Topic 6, "Evaluating Expressions": the value of an expression in x (one
// kind in x and y) for given values, typed as a whole number.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/module.h"

namespace intro {

inline constexpr std::string_view evaluating_expressions_name = "Evaluating Expressions";

// One expression as shown from row 10 (kind 6 goes on to row 11) and its value.
struct Expression {
  std::string row10;
  std::string row11;
  int value;
};

// The expression of kind 1 to 7 with the coefficients a and b (0 to 10; in
// kinds 5 and 6, a is a factor or the value of y, 0 to 5), x = c, the
// exponent n (0 to 3), the signs s and t (+1 or -1).
Expression expression(int kind, int a, int b, int c, int n, int s, int t);

class EvaluatingExpressions : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace intro
