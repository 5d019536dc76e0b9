// Topic 2, "Inverses": the multiplicative or additive inverse of a digit or
// a letter, and the polynomial that adds to a given one to give zero.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/choices.h"
#include "drillkit/module.h"

namespace intro {

inline constexpr std::string_view inverses_name = "Inverses";

// Choice i (1 to 4, the correct one first), four characters wide, for the
// base h given as h (f = 1) or as 1/h (f = 2).
std::string reciprocal_choice(int i, int f, char h);
// Choice i for the base given as h (f = 1) or as -h (f = 2); choice 4 is the
// constant 1 (one) or 0.
std::string opposite_choice(int i, int f, char h, bool one);
// The polynomial with the digits a, b, c and the sign texts q1 (" ", "-" or
// "+"), q2 and q3 ("+" or "-"): "-3x² - 5x + 2".
std::string polynomial_text(std::string_view q1, std::string_view q2, std::string_view q3, int a, int b, int c);
// The polynomial shown for the signs s1, s2, s3 (1 plus, 2 minus), and the
// four choices in the order placed, its negation first.
std::string shown_polynomial(int a, int b, int c, int s1, int s2, int s3);
drillkit::ChoiceTexts opposite_polynomial_choices(int a, int b, int c, int s1, int s2, int s3);

class Inverses : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

  // The base (m, 1 to 9) of the last multiplicative and of the last additive
  // inverse asked, for the whole run of the program (0 before the first):
  // each kind does not ask its last base again.
  int last_reciprocal_base = 0;
  int last_opposite_base = 0;

 private:
  int reciprocal(drillkit::TopicContext& drill);
  int opposite(drillkit::TopicContext& drill);
  static int opposite_polynomial(drillkit::TopicContext& drill);
};

}  // namespace intro
