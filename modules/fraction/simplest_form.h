// Kind 4 of "Fractions": the simplest form of a product of two rational
// expressions, (x ± a)/(x² ± bx) times (x² - c²)/((x ± a)(x ± c)).
#pragma once

#include "modules/fraction/question_lines.h"

namespace fraction {

struct SimplestForm {
  int a, b, c;     // a and c 1 to 9, b 2 to 9, all three different
  int s1, s2, s3;  // +1 or -1
};

// Draws a, b = random_int(8) + 1 and c again until all three differ, then
// the three signs.
SimplestForm draw_simplest_form(drillkit::TopicContext& drill);

// Rows 7 to 9 of the question and the four choices: (x ∓ c)/(x² ± bx), the
// same with both signs exchanged, with the second only, with the first only.
ChoiceProblem simplest_form_problem(const SimplestForm& p);

}  // namespace fraction
