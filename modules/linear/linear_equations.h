// Topic 2, "Linear Equations": one linear equation in one unknown, in one of
// thirteen layouts, built around its drawn whole-number solution.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/module.h"

namespace linear {

inline constexpr std::string_view linear_equations_name = "Linear Equations";

// The values an equation is built from, as drawn. x is the solution; s and
// s2 are +1 or -1. The layouts that need them raise a or c (and b in
// layout 13) so that the equation keeps its unknown and its constant.
struct EquationDraws {
  int a;
  int b;
  int c;
  int x;
  int s;
  int s2;
};

// The equation of layout 1 to 13 in the unknown `letter`, as printed from
// its first column. Layouts 5 and 7 search b and c themselves, so that the
// equation b(n + sa) = cn holds for x; the b and c given are not used.
std::string equation_text(int layout, EquationDraws d, char letter);

class LinearEquations : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace linear
