#include "modules/polynomial/quadratics.h"

#include <algorithm>
#include <cstdlib>

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"
#include "modules/polynomial/polynomial_texts.h"

namespace polynomial {

using drillkit::number_text;
namespace chars = drillkit::chars;

std::string positive_root_row(int a, int c) {
  return "Find the positive root of" + number_text(a) + "x" + chars::superscript_2 + " =" + number_text(a * c * c) +
         ".";
}

// The row moves one column left for a two-digit a and one more for a four-digit right side. With
// a=3 and c=4 the result is 0, and with a=10 and c=10 it is -2.
int positive_root_col(int a, int c) {
  int w = 2;
  if (a < 10) w = w - 1;
  if (a * c * c < 1000) w = w - 1;
  return -w;
}

namespace {

const std::string x_squared = std::string("x") + chars::superscript_2 + " ";

// The x term with its sign, "+ 7x ", or nothing when a + c = 0.
std::string x_term(int a, int c) {
  const int b = a + c;
  return b == 0 ? "" : sign_blank(b > 0) + field(std::abs(b)) + "x ";
}

}  // namespace

// With a=3 and c=-5 the sum is -2 and the product -15, so the row reads x² - 2x = 15.
// zero_right_side gives x² - 2x - 15 for the same numbers.
std::string moved_constant_equation(int a, int c) {
  const std::string left = a + c == 0 ? "= " : x_term(a, c) + "= ";
  return x_squared + left + (-a * c < 0 ? "-" : "") + field(std::abs(a * c));
}

std::string zero_right_side(int a, int c) {
  return x_squared + x_term(a, c) + sign_blank(a * c > 0) + field(std::abs(a * c));
}

// Equal a and c give one double root in both fields.
Roots roots_of(int a, int c) { return {std::max(-a, -c), std::min(-a, -c)}; }

// Roots 5 and -3 give the pairs 5 and -3, -5 and -3, 5 and 3, -5 and 3. The roots must not be 0 or
// each other's negatives, otherwise two of the sets are the same.
drillkit::ChoiceTexts solution_set_choices(Roots roots) {
  auto set = [](int first, int second) { return "{" + number_text(first) + "," + number_text(second) + "}"; };
  const int r1 = roots.largest;
  const int r2 = roots.smallest;
  return {set(r1, r2), set(-r1, r2), set(r1, -r2), set(-r1, -r2)};
}

bool solution_sets_differ(int a, int c) { return a + c != 0 && a != c; }

namespace {

// Signs drawn for a and c, in this order: a draw of 2 makes them negative.
void draw_signs(drillkit::TopicContext& drill, int& a, int& c) {
  if (drill.random_int(2) == 2) a = -a;
  if (drill.random_int(2) == 2) c = -c;
}

}  // namespace

drillkit::Outcome Quadratics::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 6, quadratics_name);

  int expected = 0;
  const int kind = drill.random_int(5);
  if (kind == 1) {
    int a = 0;
    int c = 0;
    do {
      a = drill.random_int(20);
      c = drill.random_int(20);
    } while (a == 1 || c == 1);
    expected = c;
    // Left of the margin the row is clipped by the screen.
    drill.print_at(7, positive_root_col(a, c), positive_root_row(a, c));
  } else if (kind == 2) {
    int a = 0;
    do {
      a = drill.random_int(20);
    } while (a == 1);
    expected = a;
    drill.print_at(7, 3, "Solve for the positive root");
    drill.print_at(
        8, 3, "value of x: x" + std::string(chars::superscript_2) + " -" + drillkit::printed_number(a * a) + "= 0.");
  } else if (kind == 3 || kind == 4) {
    int a = drill.random_int(20);
    int c = drill.random_int(20);
    const bool largest = drill.random_int(2) == 2;
    draw_signs(drill, a, c);
    const Roots roots = roots_of(a, c);
    expected = largest ? roots.largest : roots.smallest;
    drill.print_at(7, 0, std::string("Solve for the ") + (largest ? "largest" : "smallest") + " value of x.");
    if (kind == 3) {
      drill.print_at(9, 9, moved_constant_equation(a, c));
    } else {
      drill.print_at(9, 7, zero_right_side(a, c) + " = 0");
    }
  } else {
    int a = 0;
    int c = 0;
    // Where two of the four sets would be the same set (one of them the
    // correct one, or two distractors a student could not tell apart), the
    // equation is drawn again.
    do {
      a = drill.random_int(20);
      c = drill.random_int(20);
      draw_signs(drill, a, c);
    } while (!solution_sets_differ(a, c));
    drill.print_at(7, 1, "The solution set of the equation");
    drill.print_at(8, 1, zero_right_side(a, c) + " = 0 is");
    return drill.enter_answer(
        drillkit::Question::choice(drillkit::place_choices(drill, solution_set_choices(roots_of(a, c)), 10)));
  }
  return drill.enter_answer(drillkit::Question::whole(expected, 5, 1));
}

}  // namespace polynomial
