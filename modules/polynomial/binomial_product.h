// Kind 3 of "Monomials and Polynomials": the product of two binomials
// (a·x + d·c)(n·x + e·m) as a polynomial, among four texts.
#pragma once

#include <string>

#include "drillkit/choices.h"
#include "modules/polynomial/polynomial_texts.h"

namespace drillkit {
class TopicContext;
}

namespace polynomial {

// "(2x + 3)", "(x - 4)": the leading coefficient left out when it is 1.
std::string binomial(int lead, int sign, int constant);

// The choices for (a·x + d·c)(n·x + e·m): the product n·a·x² + p·x + q; it
// with all signs exchanged; with only the sign of the x term exchanged; and a
// fourth drawn with random_int(3): 1 only the sign of the constant
// exchanged, 2 the leading coefficients added and the constant without the
// sign d, 3 the sum of all four numbers as the coefficient of x. A fourth
// equal to the product is drawn again.
drillkit::ChoiceTexts binomial_product_choices(int a, int c, int n, int m, int d, int e, const Draw& draw);

// Draws the binomials (again while the product has no x term), prints the
// question from row 7 and returns its choices.
drillkit::ChoiceTexts binomial_product(drillkit::TopicContext& drill);

}  // namespace polynomial
