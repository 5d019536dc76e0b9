#include "modules/polynomial/binomial_product.h"

#include <cstdlib>

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace polynomial {

using drillkit::number_text;

std::string binomial(int lead, int sign, int constant) {
  return (lead == 1 ? "(x " : "(" + field(lead) + "x ") + sign_blank(sign == 1) + field(constant) + ")";
}

namespace {

// "2x² - 5x - 12" after the leading coefficient's number text; the
// coefficient is left out when it is 1 and always_lead is false.
std::string product_text(int lead, bool always_lead, int p, int q) {
  return (always_lead || lead > 1 ? number_text(lead) : "") + "x" + drillkit::chars::superscript_2 + " " + sign(p > 0) +
         number_text(std::abs(p)) + "x " + sign(q > 0) + number_text(std::abs(q));
}

}  // namespace

drillkit::ChoiceTexts binomial_product_choices(int a, int c, int n, int m, int d, int e, const Draw& draw) {
  const int p = c * d * n + m * e * a;
  const int q = c * d * e * m;
  drillkit::ChoiceTexts texts;
  texts[0] = product_text(n * a, false, p, q);
  texts[1] = exchange_signs(texts[0]);
  texts[2] = exchange_first_sign(texts[0]);
  for (;;) {
    const int v = draw(3);
    if (v == 1) {
      texts[3] = exchange_last_sign(texts[0]);
      break;
    }
    if (v == 2) {
      // 2 + 2 would be 2 times 2.
      if (n == a && n == 2) continue;
      texts[3] = product_text(n + a, true, p, e * c * m);
      break;
    }
    int p3 = c * d + m * e + a + n;
    if (p3 == 0) p3 = draw(9) * d * e;
    // The sum of the four numbers can be the coefficient of the product,
    // (2x + 2)(2x + 2) for one, or the first sign exchanged in it: another
    // variant is drawn.
    if (p3 == p || p3 == -p) continue;
    texts[3] = product_text(n * a, false, p3, q);
    break;
  }
  return texts;
}

drillkit::ChoiceTexts binomial_product(drillkit::TopicContext& drill) {
  int a = 0;
  int c = 0;
  int n = 0;
  int m = 0;
  int d = 0;
  int e = 0;
  bool one_row = false;
  do {
    a = drill.random_int(9);
    c = drill.random_int(9);
    n = drill.random_int(9);
    m = drill.random_int(9);
    one_row = drill.random_int(2) == 2;
    d = sign_of_draw(drill.random_int(2));
    e = sign_of_draw(drill.random_int(2));
  } while (c * d * n + m * e * a == 0);

  const std::string first = binomial(a, d, c);
  const std::string second = binomial(n, e, m) + " ";
  if (one_row) {
    drill.print_at(7, 0, first + " multiplied by " + second + "is");
  } else {
    drill.print_at(7, 0, "Which of the following expresses");
    drill.print_at(8, 0, first + second + "as a polynomial?");
  }
  return binomial_product_choices(a, c, n, m, d, e, [&drill](int k) { return drill.random_int(k); });
}

}  // namespace polynomial
