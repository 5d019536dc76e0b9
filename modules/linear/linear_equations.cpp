#include "modules/linear/linear_equations.h"

#include <cstdlib>

#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"
#include "modules/linear/text_conventions.h"

namespace linear {

namespace {

using drillkit::in_columns;
using drillkit::printed_number;

std::string two(int v) { return in_columns(v, 2); }
std::string three(int v) { return in_columns(v, 3); }
// The sign between two terms with a blank on each side.
std::string spaced(int sign) { return sign > 0 ? " + " : " - "; }
// The sign with a blank before it, or after it.
std::string blank_sign(int sign) { return sign > 0 ? " +" : " -"; }
std::string sign_blank(int sign) { return sign > 0 ? "+ " : "- "; }

// Layouts 5 and 7: t = sa + x (a raised while t is 0), then the first b and
// c, b from 1 to 10 and |c| from 1 to 10 with the sign of x t, for which
// t b = x c. b = |x| always qualifies, so the search ends by b = 5.
void search_pair(EquationDraws& d) {
  int t = d.a * d.s + d.x;
  while (t == 0) {
    ++d.a;
    t = d.a * d.s + d.x;
  }
  const int u = d.x * t;
  for (int b = 1; b <= 10; ++b) {
    for (int j = 1; j <= 10; ++j) {
      const int c = u > 0 ? j : -j;
      if (t * b == d.x * c) {
        d.b = b;
        d.c = c;
        return;
      }
    }
  }
}

// Layouts 8 to 11: a constant of 0 would vanish from the right side; a is
// raised until it is not.
template <typename Constant>
int constant_with_retry(EquationDraws& d, Constant constant) {
  int value = constant(d);
  while (value == 0) {
    ++d.a;
    value = constant(d);
  }
  return value;
}

}  // namespace

std::string equation_text(int layout, EquationDraws d, char letter) {
  const std::string n(1, letter);
  switch (layout) {
    case 1:  // (a/100) n = a x / 100
      return drillkit::picture(".##", static_cast<float>(d.a) / 100.0f) + n + " = " +
             drillkit::picture("###.##", static_cast<float>(d.a * d.x) / 100.0f);
    case 2:  // a + s b n = a + s b x
      return two(d.a) + spaced(d.s) + two(d.b) + n + " = " + printed_number(d.a + d.s * d.b * d.x);
    case 3:  // b n + s a = b x + s a
      return two(d.b) + n + spaced(d.s) + two(d.a) + " = " + printed_number(d.b * d.x + d.s * d.a);
    case 4:  // b (n + s a) = b (x + s a)
      return two(d.b) + "(" + n + spaced(d.s) + two(d.a) + ") = " + printed_number((d.s * d.a + d.x) * d.b);
    case 5:  // b (n + s a) = c n
      search_pair(d);
      return two(d.b) + "(" + n + spaced(d.s) + two(d.a) + ") = " + three(d.c) + n;
    case 6:  // b (x + s a) = b (n + s a)
      return printed_number((d.s * d.a + d.x) * d.b) + " = " + two(d.b) + "(" + n + spaced(d.s) + two(d.a) + ")";
    case 7:  // c n = b (n + s a)
      search_pair(d);
      return three(d.c) + n + " = " + two(d.b) + "(" + n + spaced(d.s) + two(d.a) + ")";
    case 8: {  // b n + s a = c n + d, c never equal to b
      if (d.c == d.b) ++d.c;
      const int k = constant_with_retry(d, [](const EquationDraws& e) { return e.s * e.a + e.x * e.b - e.x * e.c; });
      return two(d.b) + n + blank_sign(d.s) + printed_number(d.a) + " = " + two(d.c) + n + blank_sign(k) +
             printed_number(std::abs(k));
    }
    case 9: {  // a + s b n = c n + d, s b never equal to c
      if (d.b * d.s == d.c) ++d.c;
      const int k = constant_with_retry(d, [](const EquationDraws& e) { return e.b * e.s * e.x + e.a - e.x * e.c; });
      return printed_number(d.a) + sign_blank(d.s) + two(d.b) + n + " = " + two(d.c) + n + blank_sign(k) +
             printed_number(std::abs(k));
    }
    case 10: {  // b n + s a = d + s2 c n, s2 c never equal to b
      if (d.c * d.s2 == d.b) ++d.c;
      const int k =
          constant_with_retry(d, [](const EquationDraws& e) { return e.s * e.a + e.x * e.b - e.c * e.s2 * e.x; });
      return two(d.b) + n + blank_sign(d.s) + printed_number(d.a) + "= " + printed_number(k) + spaced(d.s2) + two(d.c) +
             n;
    }
    case 11: {  // a + s b n = d + s2 c n, s2 c never equal to s b
      if (d.b * d.s == d.c * d.s2) ++d.c;
      const int k =
          constant_with_retry(d, [](const EquationDraws& e) { return e.b * e.s * e.x + e.a - e.c * e.s2 * e.x; });
      return printed_number(d.a) + sign_blank(d.s) + two(d.b) + n + " = " + printed_number(k) + sign_blank(d.s2) +
             two(d.c) + n;
    }
    case 12: {  // a n + s b + s2 c n = d, a + s2 c never 0; d may be 0
      if (d.c * d.s2 + d.a == 0) ++d.c;
      const int k = d.x * d.a + d.b * d.s + d.c * d.s2 * d.x;
      return two(d.a) + n + blank_sign(d.s) + printed_number(d.b) + sign_blank(d.s2) + two(d.c) + n + " = " +
             printed_number(k);
    }
    default: {  // 13: b (n + s a) + s2 n = (s a + x) b + s2 x, b - 1 never 0
      if (d.b == 1 && d.s2 == -1) d.b = 2;
      return two(d.b) + "(" + n + spaced(d.s) + two(d.a) + ") " + (d.s2 > 0 ? "+" : "-") + " " + n + " = " +
             printed_number((d.s * d.a + d.x) * d.b + d.s2 * d.x);
    }
  }
}

drillkit::Outcome LinearEquations::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 7, linear_equations_name);

  // Any lower-case letter but i, l and o, which read like 1 and 0.
  int k = drill.random_int(26);
  while (k == 9 || k == 12 || k == 15) k = drill.random_int(26);
  const char letter = static_cast<char>(96 + k);
  drill.print_at(7, 5, "Solve for ");
  drill.print(std::string(1, letter));
  drill.print(" in the");
  drill.print_at(8, 5, "following expression.");

  EquationDraws d{};
  d.a = drill.random_int(10);
  d.b = drill.random_int(10);
  d.x = drill.random_int(10);
  d.c = drill.random_int(10);
  d.s = sign_of_draw(drill.random_int(2));
  if (drill.random_int(2) == 2) d.x = -d.x;
  d.s2 = 1;

  const int layout = drill.random_int(13);
  if (layout == 1) {
    d.x = drill.random_int(999);
  } else if (layout == 5 || layout == 7) {
    d.a = drill.random_int(5);
    d.x = drill.random_int(5);
    d.s = sign_of_draw(drill.random_int(2));
    if (drill.random_int(2) == 2) d.x = -d.x;
  } else if (layout >= 10) {
    d.s2 = sign_of_draw(drill.random_int(2));
  }
  drill.print_at(10, 5, equation_text(layout, d, letter));

  return drill.enter_answer(drillkit::Question::whole(d.x, 5, 1));
}

}  // namespace linear
