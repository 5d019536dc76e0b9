/*
 * Asks for the sum or difference of two absolute values. Numbers, signs and operator are drawn
 * until the result is not 0, and the same three values then make both the printed expression and
 * the expected answer.
 */
#include "modules/intro/absolute_values.h"

#include <cstdlib>

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace intro {

std::string absolute_values_text(int a, int o, int b) {
  const std::string bar = drillkit::chars::box_vertical;
  return bar + drillkit::number_text(a) + bar + (o == 1 ? " + " : " - ") + bar + drillkit::number_text(b) + bar;
}

int absolute_values_value(int a, int o, int b) {
  // The result can be negative: -5 and 12 with minus give 5 - 12 = -7.
  return o == 1 ? std::abs(a) + std::abs(b) : std::abs(a) - std::abs(b);
}

drillkit::Outcome AbsoluteValues::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 8, absolute_values_name);
  drill.print_at(8, 4, "What is the answer to the");
  drill.print_at(9, 4, "following expression?");

  // A difference of equal absolute values (0) is drawn again.
  int a = 0, o = 0, b = 0;
  do {
    a = drill.random_int(20);
    b = drill.random_int(20);
    // Doubling and truncating gives 1 for a fraction from one half up to 1, so a turns negative in
    // that half of the range.
    if (static_cast<int>(2 * drill.random_fraction()) == 1) a = -a;
    o = drill.random_int(2);
    if (drill.random_int(2) == 1) b = -b;
  } while (absolute_values_value(a, o, b) == 0);

  drill.print_at(11, 9, absolute_values_text(a, o, b));
  return drill.enter_answer(drillkit::Question::whole(absolute_values_value(a, o, b), 5, 1));
}

}  // namespace intro
