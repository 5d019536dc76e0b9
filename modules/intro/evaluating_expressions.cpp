/*
 * Asks for the value of an algebraic expression at given values of x, and in some kinds of y or n.
 * next_problem draws the numbers and one of seven kinds, and expression turns them into the rows
 * to print and the answer. Text and value are built side by side in the same case, so a change to
 * one needs the matching change to the other.
 */
#include "modules/intro/evaluating_expressions.h"

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace intro {

namespace {

using drillkit::in_columns;
using drillkit::printed_number;

// v to the power n (0 to 3); any number to the power 0 is 1, 0 included.
int power(int v, int n) {
  int p = 1;
  for (int i = 0; i < n; ++i) p *= v;
  return p;
}

std::string plus_or_minus(int s) { return s > 0 ? " + " : " - "; }

std::string at_x(int c) { return "when x = " + printed_number(c); }

}  // namespace

// s and t are +1 or -1 and serve as factors in the value and as signs in the text. Kind 7 with a =
// 3, b = 2, c = 4, s = -1 and t = 1 shows 2(x - 3) + x and gives 2 · (4 - 3) + 4 = 6.
Expression expression(int kind, int a, int b, int c, int n, int s, int t) {
  const std::string power_n = drillkit::chars::superscript_n;
  const std::string and_n = "and n =" + printed_number(n);
  switch (kind) {
    case 1:
      return {in_columns(a, 2) + "x" + power_n + "   " + at_x(c) + and_n, "", a * power(c, n)};
    case 2:
      return {in_columns(a, 2) + plus_or_minus(s) + in_columns(b, 2) + "x    " + at_x(c), "", a + s * b * c};
    case 3:
      return {in_columns(b, 2) + "x" + plus_or_minus(s) + in_columns(a, 2) + "    " + at_x(c), "", b * c + s * a};
    case 4:
      return {in_columns(b, 2) + "(x" + plus_or_minus(s) + in_columns(a, 2) + ")  " + at_x(c), "", b * (c + s * a)};
    case 5:
      // The power covers the factor too, unlike in kind 1: with a = 2, c = 3 and n = 2 this gives
      // 36, kind 1 gives 18.
      return {"(" + in_columns(a, 1) + "x)" + power_n + "   " + at_x(c) + and_n, "", power(a * c, n)};
    case 6:
      return {"(xy)" + power_n, "when x = " + in_columns(c, 2) + ", y =" + printed_number(a) + and_n, power(c * a, n)};
    default:
      return {in_columns(b, 2) + "(x" + plus_or_minus(s) + in_columns(a, 2) + ") " + (t > 0 ? "+" : "-") + " x    " +
                  at_x(c),
              "", b * (c + s * a) + t * c};
  }
}

drillkit::Outcome EvaluatingExpressions::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 5, evaluating_expressions_name);
  drill.print_at(7, 0, "Evaluate the following expression");
  drill.print_at(8, 0, "using the given value(s).");

  // Subtracting 1 makes the range 0 to 10, so zero factors and x = 0 do occur.
  int a = drill.random_int(11) - 1;
  const int b = drill.random_int(11) - 1;
  int c = drill.random_int(11) - 1;
  const int s = drill.random_int(2) == 2 ? -1 : 1;
  if (drill.random_int(2) == 2) c = -c;

  const int kind = drill.random_int(7);
  int n = 0;
  int t = 1;
  if (kind == 1) n = drill.random_int(4) - 1;
  if (kind == 5 || kind == 6) {
    // A smaller factor (the value of y in kind 6) and a smaller x of the
    // same sign, so that a power stays within the answer field.
    a = drill.random_int(6) - 1;
    // An x of 0 stays 0; otherwise its size becomes 1 to 5, so the largest power is (5 · 5)³ =
    // 15625.
    if (c != 0) c = (c > 0 ? 1 : -1) * drill.random_int(5);
    n = drill.random_int(4) - 1;
  }
  if (kind == 7) t = drill.random_int(2) == 2 ? -1 : 1;

  const Expression e = expression(kind, a, b, c, n, s, t);
  drill.print_at(10, 2, e.row10);
  // Kind 6 alone fills the second row, as it also has to give y.
  if (!e.row11.empty()) drill.print_at(11, 2, e.row11);
  return drill.enter_answer(drillkit::Question::whole(e.value, 8, 1));
}

}  // namespace intro
