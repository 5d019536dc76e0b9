// Kind 4 of "Monomials and Polynomials": subtracting one polynomial from
// another, among four texts. Variant 4a subtracts a·x + d·c·y from
// n·x + e·m·y; variant 4b subtracts a·x² + d·c·x + s1·n from
// m·x² + e·o·x + s2·q.
#pragma once

#include <string>

#include "drillkit/choices.h"
#include "modules/polynomial/polynomial_texts.h"

namespace drillkit {
class TopicContext;
}

namespace polynomial {

// u·x + v·y: " 2x - 6y", "-2x + 6y", "-6y" (u = 0), " 3x " (v = 0).
std::string two_terms(int u, int v);
// u·x² + v·x + w: " 2x² - 3x + 5", "-1x² + 3x - 2", "-3x + 5", " 7".
std::string three_terms(int u, int v, int w);

// Rows 7 and 8 of 4a: "Subtracting 3x + 4y  from", "5x - 2y is".
QuestionRows two_term_rows(int a, int c, int n, int m, int d, int e);
// Rows 7 and 8 of 4b: "Subtracting 3x² + 4x - 5  from", "2x² - 7x + 3  is".
QuestionRows three_term_rows(int a, int c, int n, int m, int o, int q, int d, int e, int s1, int s2);

// The choices of 4a: the difference; the y terms in the wrong order (and
// the x terms too unless a draw of 4 gives 1 or the y terms agree); that
// without its last letter; the sum.
drillkit::ChoiceTexts two_term_choices(int a, int c, int n, int m, int d, int e, const Draw& draw);

// Choice 2 of 4b: the parts of the difference taken in the wrong order at
// random (two draws of 4; never the difference itself).
std::string wrong_order_terms(int a, int c, int n, int m, int o, int q, int d, int e, int s1, int s2, const Draw& draw);
// Choice 3 of 4b: the text with its last digit changed to another one drawn
// with random_int(9), and its leading blank made "-" when minus_lead.
std::string changed_last_digit(std::string text, bool minus_lead, const Draw& draw);

// The choices of 4b: the difference; the parts taken in the wrong order;
// that with its last digit changed (and "-" in front when m < a); the sum.
drillkit::ChoiceTexts three_term_choices(int a, int c, int n, int m, int o, int q, int d, int e, int s1, int s2,
                                         const Draw& draw);

// Draws the variant and its polynomials, prints the question on rows 7 and
// 8 and returns its choices.
drillkit::ChoiceTexts subtraction(drillkit::TopicContext& drill);

}  // namespace polynomial
