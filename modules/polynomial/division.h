// Kind 5 of "Monomials and Polynomials": dividing a polynomial, among four
// texts. Variant 5a divides a·xⁿ + d·c·x² + e·h·x by k·x and asks for the
// quotient; variant 5b divides a·x² + d·c·x + e·n by x + s·k and asks for
// the remainder.
#pragma once

#include <string>

#include "drillkit/choices.h"
#include "modules/polynomial/polynomial_texts.h"

namespace drillkit {
class TopicContext;
}

namespace polynomial {

// The head of a quotient text, a·xⁿ + d·c·x + e·h up to its "(n=":
// "3xⁿ + 2x - 4     (n=", coefficients of 1 left out, and `shift` blanks
// fewer before "(n=" (so that texts with wider coefficients keep it in one
// column).
std::string quotient_head(int a, int c, int h, int d, int e, int shift);

// Rows 7 and 8 of 5a, from the divisor's and the quotient's coefficients:
// "When 6xⁿ + 4x² - 8x (where n = 5)", "is divided by 2x, the quotient is".
QuestionRows quotient_rows(int k, int a, int c, int h, int d, int e, int t);
// Rows 7 and 8 of 5b: "When 3x² + 4x - 5  is divided", "by x + 2  the
// remainder is".
QuestionRows remainder_rows(int k, int a, int c, int n, int d, int e, int s);

// The choices of 5a, from the divisor's coefficient k, the quotient's
// coefficients a, c, h (1 to 9), the signs and the exponent t of the
// dividend: the quotient with the exponent t - 1; with t - 2; with all signs
// exchanged and t - 2 or t - 1 (a draw of 2); and the divisor's coefficient
// subtracted instead of divided by (a coefficient that would come to 1 or
// less is random_int(8) + k, as is the leading one when this would be the
// quotient itself).
drillkit::ChoiceTexts quotient_choices(int k, int a, int c, int h, int d, int e, int t, const Draw& draw);

// The choices of 5b: the polynomial's value at x = -s·k (the remainder),
// at x = s·k, and two with the x term's part taken with the wrong sign.
drillkit::ChoiceTexts remainder_choices(int k, int a, int c, int n, int d, int e, int s);

// Draws the variant and its polynomial, prints the question on rows 7 and
// 8 and returns its choices.
drillkit::ChoiceTexts division(drillkit::TopicContext& drill);

}  // namespace polynomial
