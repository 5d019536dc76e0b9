#include "modules/fraction/sum_of_fractions.h"

#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"
#include "modules/fraction/fraction_text.h"

namespace fraction {

SumOfFractions sum_of_fractions(int a, int b, int c, int d, int sign1, int sign2, int sign3) {
  if (d * a == b * c) ++a;
  SumOfFractions p{a, b, c, d, sign_of_draw(sign1), sign_of_draw(sign2), sign_of_draw(sign3)};
  if (d == b) p.s2 = 1;
  return p;
}

SumOfFractions draw_sum_of_fractions(drillkit::TopicContext& drill) {
  const int a = drill.random_int(9);
  const int b = drill.random_int(9);
  const int c = drill.random_int(9);
  const int d = drill.random_int(9);
  const int sign1 = drill.random_int(2);
  const int sign2 = drill.random_int(2);  // drawn even where equal denominators make it +
  const int sign3 = drill.random_int(2);
  return sum_of_fractions(a, b, c, d, sign1, sign2, sign3);
}

ChoiceProblem sum_of_fractions_problem(const SumOfFractions& p) {
  using drillkit::in_columns;
  using drillkit::number_text;
  const std::string row7 = std::string("(x ") + sign_of(p.s1) + number_text(p.a) + ")/" + in_columns(p.b, 1) +
                           (p.s2 > 0 ? "  +  " : "  -  ") + "(x " + sign_of(p.s3) + number_text(p.c) + ")/" +
                           in_columns(p.d, 1) + " expressed";

  const std::string correct =
      build_fraction_text(p.d + p.s2 * p.b, p.s1 * p.a * p.d + p.s2 * p.s3 * p.c * p.b, p.b * p.d);
  // From the third character on, so that the sign of a negative x
  // coefficient stays: only the constant's sign changes.
  const std::string constant_exchanged = exchange_signs(correct, 2);
  const int numerators = p.a + p.s2 * p.s3 * p.c;
  const std::string over_sum = build_fraction_text(2, numerators, p.b + p.d);
  std::string over_product = build_fraction_text(2, numerators, p.b * p.d);
  // With b = d = 1 and the first sign +, or with d = b + 2 and a difference,
  // this text is the correct one: the constant one larger sets it apart.
  if (over_product == correct) over_product = build_fraction_text(2, numerators + 1, p.b * p.d);
  // With b = d = 2 the sum and the product of the denominators are one
  // number, and the two texts one fraction: the constant is raised until
  // the text is one of its own.
  for (int more = 1; over_product == over_sum || over_product == correct || over_product == constant_exchanged;
       ++more) {
    over_product = build_fraction_text(2, numerators + more, p.b * p.d);
  }

  return {{{7, 0, row7}, {8, 0, "as a single fraction is"}}, {correct, constant_exchanged, over_sum, over_product}};
}

}  // namespace fraction
