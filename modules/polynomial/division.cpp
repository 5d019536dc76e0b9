/*
 * Makes division problems whose right answer is known from the draws. One draw picks the variant;
 * the quotient variant multiplies drawn quotient coefficients by the divisor's, so the division
 * comes out even, while the remainder variant evaluates the polynomial at the divisor's root. Both
 * print two rows and return four texts with the correct one first.
 */
#include "modules/polynomial/division.h"

#include <tuple>

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace polynomial {

using drillkit::bare_digits;
using drillkit::number_text;
namespace chars = drillkit::chars;

std::string quotient_head(int a, int c, int h, int d, int e, int shift) {
  // shift eats into these five blanks; above 5 it would cut off the bracket.
  const std::string tail = "     (n=";
  return (a > 1 ? bare_digits(a) : "") + "x" + chars::superscript_n + (d == 1 ? " + " : " - ") +
         (c > 1 ? bare_digits(c) : "") + "x " + sign(e == 1) + number_text(h) +
         tail.substr(static_cast<std::size_t>(shift));
}

drillkit::ChoiceTexts quotient_choices(int k, int a, int c, int h, int d, int e, int t, const Draw& draw) {
  const std::string head = quotient_head(a, c, h, d, e, 0);
  drillkit::ChoiceTexts texts;
  texts[0] = head + number_text(t - 1) + ")";
  texts[1] = head + number_text(t - 2) + ")";
  texts[2] = exchange_signs(head) + number_text(draw(2) == 1 ? t - 2 : t - 1) + ")";

  // The divisor's coefficient subtracted from the dividend's instead.
  int a4 = k * a - k;
  int c4 = k * c - k;
  int h4 = k * h - k;
  int pad_a = 0;
  int pad_c = 0;
  // A coefficient of 1 gives k - k = 0 and is replaced by k + 1 to k + 8. The correct head leaves
  // out a 1, so the replacement takes one column more, which the pad counts.
  if (a4 <= 1) {
    a4 = draw(8) + k;
    if (a <= 1) pad_a = 1;
  }
  if (c4 <= 1) {
    c4 = draw(8) + k;
    if (c <= 1) pad_c = 1;
  }
  // No pad here: the last term is written even when it is 1.
  if (h4 <= 1) h4 = draw(8) + k;
  // 2 less 2 is 2 divided by 2: when all three agree, this would be the
  // quotient itself.
  if (std::tie(a4, c4, h4) == std::tie(a, c, h)) {
    // Changing the leading coefficient alone is enough to make the text differ.
    do {
      a4 = draw(8) + k;
    } while (a4 == a);
  }
  // Counted after the redraw, whose result can have two digits (k = 2 and a draw of 8 give 10).
  // The sum is at most 2 + 3 = 5, just the blanks there are.
  const int shift = pad_a + pad_c + (a4 > 9 ? 1 : 0) + (c4 > 9 ? 1 : 0) + (h4 > 9 ? 1 : 0);
  texts[3] = quotient_head(a4, c4, h4, d, e, shift) + number_text(t - 1) + ")";
  return texts;
}

// For 3x² + 4x - 5 by x + 2 the remainder is -5 - 2(4 - 6) = -1, and the wrong values are 15, -25
// and -9. All four are e·n plus or minus c·k plus or minus a·k².
drillkit::ChoiceTexts remainder_choices(int k, int a, int c, int n, int d, int e, int s) {
  return {number_text(e * n - s * k * (c * d - s * a * k)), number_text(e * n + s * k * (c * d + s * a * k)),
          number_text(e * n - s * k * (c * d + s * a * k)), number_text(e * n + s * k * (c * d - s * a * k))};
}

QuestionRows quotient_rows(int k, int a, int c, int h, int d, int e, int t) {
  return {"When " + coefficient_field(a * k) + "x" + chars::superscript_n + " " + sign_blank(d == 1) +
              coefficient_field(c * k) + "x" + chars::superscript_2 + " " + sign_blank(e == 1) +
              coefficient_field(h * k) + "x (where n = " + drillkit::picture("#)", t),
          "is divided by " + coefficient_field(k) + "x, the quotient is"};
}

QuestionRows remainder_rows(int k, int a, int c, int n, int d, int e, int s) {
  return {"When " + coefficient_field(a) + "x" + chars::superscript_2 + " " + sign_blank(d == 1) +
              coefficient_field(c) + "x " + sign(e == 1) + drillkit::printed_number(n) + " is divided",
          "by x " + sign(s == 1) + drillkit::printed_number(k) + " the remainder is"};
}

namespace {

drillkit::ChoiceTexts quotient_division(drillkit::TopicContext& drill) {
  const int k = drill.random_int(9);
  const int a = drill.random_int(9);
  const int c = drill.random_int(9);
  const int h = drill.random_int(9);
  // t runs from 3 to 9, which keeps xⁿ above the x² term and t - 2 at least 1.
  const int t = drill.random_int(7) + 2;
  const int d = sign_of_draw(drill.random_int(2));
  const int e = sign_of_draw(drill.random_int(2));
  const QuestionRows rows = quotient_rows(k, a, c, h, d, e, t);
  drill.print_at(7, 1, rows[0]);
  drill.print_at(8, 1, rows[1]);
  return quotient_choices(k, a, c, h, d, e, t, [&drill](int r) { return drill.random_int(r); });
}

drillkit::ChoiceTexts remainder_division(drillkit::TopicContext& drill) {
  int k = 0;
  int a = 0;
  int c = 0;
  do {
    k = drill.random_int(9);
    a = drill.random_int(9);
    c = drill.random_int(9);
  } while (k * a == c);  // else the remainder would equal a distractor
  // n and e shift all four values alike, so they need no part in the loop's test.
  const int n = drill.random_int(9);
  const int d = sign_of_draw(drill.random_int(2));
  const int e = sign_of_draw(drill.random_int(2));
  const int s = sign_of_draw(drill.random_int(2));
  const QuestionRows rows = remainder_rows(k, a, c, n, d, e, s);
  drill.print_at(7, 2, rows[0]);
  drill.print_at(8, 2, rows[1]);
  return remainder_choices(k, a, c, n, d, e, s);
}

}  // namespace

drillkit::ChoiceTexts division(drillkit::TopicContext& drill) {
  return drill.random_int(2) == 1 ? quotient_division(drill) : remainder_division(drill);
}

}  // namespace polynomial
