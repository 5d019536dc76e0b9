// Kind 3 of "Fractions": the sum or difference of two linear fractions,
// (x ± a)/b ± (x ± c)/d, written as a single fraction.
#pragma once

#include "modules/fraction/question_lines.h"

namespace fraction {

struct SumOfFractions {
  int a, b, c, d;  // a 1 to 10, b, c, d 1 to 9
  int s1, s2, s3;  // +1 or -1: the sign in the first fraction, between them, in the second
};

// The problem of the seven draws, in their order: a, b, c, d (1 to 9 each),
// then the three signs (random_int(2): 1 for +, 2 for -). A constant that
// would cancel out (d·a = b·c) is avoided by raising a by one; with equal
// denominators the fractions are added, so that x never cancels out.
SumOfFractions sum_of_fractions(int a, int b, int c, int d, int sign1, int sign2, int sign3);

SumOfFractions draw_sum_of_fractions(drillkit::TopicContext& drill);

// Rows 7 and 8 of the question and the four choices: the sum in lowest
// terms, its constant's sign exchanged, and two sums of the numerators over
// the sum or the product of the denominators.
ChoiceProblem sum_of_fractions_problem(const SumOfFractions& p);

}  // namespace fraction
