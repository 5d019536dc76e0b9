// The quotient and the product of two powers of x: the problems the
// polynomial program's "Monomials and Polynomials" and the fraction
// program's "Fractions" ask alike. Each draws its numbers, prints its
// question on rows 7 and 8 and gives back its four answer texts; the topic
// prints the heading, picks the problem and shows the choices.
//
// The question reads c·xⁿ (n = m2) divided by, or multiplied by, a·xⁿ
// (n = m1); an answer is a coefficient and an exponent.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/choices.h"

namespace drillkit {
class TopicContext;
}

namespace powers {

// The column of both question rows, as an offset to left_margin.
inline constexpr int question_col = 5;

// A question row from column 5: the coefficient's number text, "xⁿ (n =", the
// exponent's number text, ")" and the words: " 18xⁿ (n = 12) divided by".
std::string question_row(int coefficient, int exponent, std::string_view words);

// An answer text: the coefficient's number text, "xⁿ  (n =", the exponent's
// number text and ")", with one more blank in front of a coefficient below
// 10: "  6xⁿ  (n = 7)", " 12xⁿ  (n = 19)".
std::string power_text(int coefficient, int exponent);

// The answers to c·xⁿ (n = m2) divided by a·xⁿ (n = m1): the quotient
// c/a·xⁿ (n = m2 - m1) first, then the difference c - a in place of the
// quotient, the whole part of m2/m1 in place of the difference of the
// exponents, and both.
drillkit::ChoiceTexts quotient_choices(int a, int c, int m1, int m2);

// The answers to c·xⁿ (n = m2) times a·xⁿ (n = m1): the product a·c·xⁿ
// (n = m1 + m2) first, then the sum a + c in place of the product, the
// product m1·m2 in place of the sum of the exponents, and both.
drillkit::ChoiceTexts product_choices(int a, int c, int m1, int m2);

// Draws a quotient: a = random_int(9), c = random_int(9)·a, again while
// c/a = c - a; then m1 = random_int(8), m2 = random_int(20), again until
// m1 < m2 and m2 - m1 differs from the whole part of m2/m1. Prints rows 7
// and 8 and returns the answers.
drillkit::ChoiceTexts quotient_of_powers(drillkit::TopicContext& drill);

// Draws a product: a = random_int(9), c = random_int(9), again while both
// are 2; then m1 = random_int(8), m2 = random_int(12), again while both are
// 2. Prints rows 7 and 8 and returns the answers.
drillkit::ChoiceTexts product_of_powers(drillkit::TopicContext& drill);

}  // namespace powers
