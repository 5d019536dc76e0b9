/*
 * Builds a pair of equations backwards from a drawn whole solution, so the answer is known before
 * any text exists. next_problem repeats the first draws while system_drawn_again rejects them,
 * then draws the solution's signs, the exchange and the asked letter once, and system_of turns all
 * of it into two rows and the answer.
 */
#include "modules/linear/systems_of_equations.h"

#include <utility>

#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"

namespace linear {

namespace {

// One equation: "3x + 4y =  1 ", the coefficients in one column each.
std::string equation(int x_coefficient, int sign, int y_coefficient, int right_side) {
  return drillkit::in_columns(x_coefficient, 1) + "x " + (sign < 0 ? "- " : "+ ") +
         drillkit::in_columns(y_coefficient, 1) + "y = " + drillkit::printed_number(right_side);
}

}  // namespace

// b is a or 2a, so with equal y signs these two ratios cover every undetermined case: a = 1, b =
// 2, c = 2, d = 4 is drawn again.
bool system_drawn_again(const SystemDraws& d) {
  if (d.s1 != d.s2) return false;
  const bool same = d.b == d.a && d.d == d.c;
  const bool twice = d.b == 2 * d.a && d.d == 2 * d.c;
  return same || twice;
}

System system_of(SystemDraws d, bool negate_x, bool negate_y, bool exchange, bool asks_x) {
  // A sign left at 0 would drop the y term from the right side.
  if (d.s1 == 0) d.s1 = 1;
  if (d.s2 == 0) d.s2 = 1;
  if (negate_x) d.x = -d.x;
  if (negate_y) d.y = -d.y;
  // Signs stay with the y terms; the determinant keeps its size, so one solution remains.
  if (exchange) {
    std::swap(d.a, d.c);
    std::swap(d.b, d.d);
  }
  return {equation(d.a, d.s1, d.c, d.a * d.x + d.s1 * d.c * d.y),
          equation(d.b, d.s2, d.d, d.b * d.x + d.s2 * d.d * d.y), asks_x, asks_x ? d.x : d.y};
}

drillkit::Outcome SystemsOfEquations::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 6, systems_name);

  SystemDraws d{};
  do {
    d.a = drill.random_int(4);
    d.b = drill.random_int(2) * d.a;
    d.c = drill.random_int(9);
    d.d = drill.random_int(4);
    d.s1 = drill.random_int(2) - 2;
    d.s2 = drill.random_int(2) - 2;
    d.x = drill.random_int(9);
    d.y = drill.random_int(9);
  } while (system_drawn_again(d));
  const bool negate_x = drill.random_int(2) == 2;
  const bool negate_y = drill.random_int(2) == 2;
  const bool exchange = drill.random_int(2) == 2;
  const bool asks_x = drill.random_int(2) - 2 == -1;
  const System system = system_of(d, negate_x, negate_y, exchange, asks_x);

  drill.print_at(7, 2, "Solve the following system of");
  drill.print_at(8, 2, "equations for ");
  drill.print(system.asks_x ? "x." : "y.");
  drill.print_at(10, 8, system.first);
  drill.print_at(11, 8, system.second);

  return drill.enter_answer(drillkit::Question::whole(system.answer, 4, 1));
}

}  // namespace linear
