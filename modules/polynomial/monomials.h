// Topic 2, "Monomials and Polynomials": the result of an operation on
// monomials or polynomials, among four texts. Five kinds, 1 in 5 each: the
// quotient and the product of two powers of x, the product of two binomials,
// a subtraction and a division.
#pragma once

#include <string_view>

#include "drillkit/module.h"

namespace polynomial {

inline constexpr std::string_view monomials_name = "Monomials and Polynomials";

class Monomials : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace polynomial
