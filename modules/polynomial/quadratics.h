// Topic 3, "Quadratic Equations": equations with whole roots, drawn root
// first. Four kinds ask for one root, typed (the positive root of
// a·x² = a·c², of x² - a² = 0, and the largest or smallest root of
// x² + (a + c)·x + a·c = 0 written two ways); the fifth asks for the solution
// set among four texts.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/choices.h"
#include "drillkit/module.h"

namespace polynomial {

inline constexpr std::string_view quadratics_name = "Quadratic Equations";

// Row 7 of a positive root of a·x² = a·c², and the column it starts at: one
// further left for a two-digit a, and again for a four-digit a·c², so that
// it may start left of the margin.
std::string positive_root_row(int a, int c);
int positive_root_col(int a, int c);

// x² + (a + c)·x = -a·c: "x² + 7x = -12", "x² - 1x = 20", "x² = 25".
std::string moved_constant_equation(int a, int c);
// x² + (a + c)·x + a·c = 0 up to " = 0": "x² + 7x + 12", "x² - 25".
std::string zero_right_side(int a, int c);

// The roots of x² + (a + c)·x + a·c = 0, -a and -c, largest first.
struct Roots {
  int largest;
  int smallest;
};
Roots roots_of(int a, int c);

// The solution sets: {r1, r2} (the correct one), {-r1, r2}, {r1, -r2} and
// {-r1, -r2}: "{ 4,-3}".
drillkit::ChoiceTexts solution_set_choices(Roots roots);

// Whether the four solution sets of x² + (a + c)·x + a·c = 0 are four
// different sets: not when a + c = 0 ({a, -a} and {-a, a}), nor for a
// double root, a = c ({-a, a} and {a, -a}). Such an equation is drawn again.
bool solution_sets_differ(int a, int c);

class Quadratics : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace polynomial
