/*
 * Poses either an angle to find from a shifted table value or a sum of two table values, and hands
 * the result to the shared answer entry. The tables are built before anything is drawn, because
 * both kinds of problem read them. An angle problem moves the entry by less than a bound taken
 * from its neighbours, so the drawn angle stays the answer.
 */
#include "modules/trig/trig_functions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"
#include "modules/trig/trig_answer.h"

namespace trig {

// The factor 5000 halves the gap and counts it in ten-thousandths at once: 0.5000 and 0.5150 give
// 75, so 0.0075.
float half_gap(float a, float b) { return std::floor(std::fabs(a - b) * 5000.0f + 0.5f) / 10000.0f; }

// A fraction of 0.375 gives 37, so a shift of 0.0037.
float shift_of(float fraction) { return std::floor(100.0f * fraction) / 10000.0f; }

float shift_bound(const TrigTables& tables, int f, int d, int n) {
  // For the cosine of 60 with n = 1, e is 61 and the value rises towards 59. The half gaps are
  // 0.0076 and 0.0075, and the smaller one is the bound.
  const int e = n == 2 ? d - 1 : d + 1;
  // The cosine decreases: a value moved up moves towards d - 1.
  const int towards = f == cosine ? 2 * d - e : e;
  const float v = tables.value(f, d);
  return std::min(half_gap(tables.value(f, e), v), half_gap(tables.value(f, towards), v));
}

float shown_value(float v, int n, float s) { return n == 2 ? v - s : v + s; }

float sum_answer(const TrigTables& tables, int f1, int d1, int f2, int d2) {
  return to_two_decimals(tables.value(f1, d1) + tables.value(f2, d2));
}

float exact_sum_answer(const TrigTables& tables, int f1, int d1, int f2, int d2) {
  return exact_to_two_decimals(tables.exact(f1, d1) + tables.exact(f2, d2));
}

drillkit::Outcome TrigFunctions::next_problem(drillkit::TopicContext& drill) {
  build_tables_once(drill, *tables_);
  drill.heading(4, 5, trig_functions_name);

  const TrigAnswer answer = drill.random_int(2) == 1 ? find_angle(drill) : sum_of_values(drill);
  return read_trig_answer(drill, functions_layout, answer);
}

TrigAnswer TrigFunctions::find_angle(drillkit::TopicContext& drill) const {
  const int f = drill.random_int(3);
  const std::string letter(1, static_cast<char>(drill.random_int(26) + 64));
  // The offset keeps d from 2 to 88, so both neighbours lie within 1 to 89 and the tangent of 90
  // is not reached.
  const int d = drill.random_int(87) + 1;
  const int n = drill.random_int(2);
  const float bound = shift_bound(*tables_, f, d, n);
  float s = 0;
  // Drawing again, rather than cutting a large shift down, keeps the shifts that pass equally
  // likely. For the sine of 88 with n = 1 the bound is 0.0002, so just 0 and 0.0001 pass and many
  // draws may be needed.
  do {
    s = shift_of(drill.random_fraction());
  } while (!(s < bound));
  const float w = shown_value(tables_->value(f, d), n, s);

  drill.print_at(
      7, 1,
      "If " + function_name(f) + " " + letter + " = " + drillkit::picture("##.####", w) + ", find angle " + letter);
  drill.print_at(8, 1, "to the nearest degree.");
  return TrigAnswer::whole(d);
}

TrigAnswer TrigFunctions::sum_of_values(drillkit::TopicContext& drill) const {
  const int f1 = drill.random_int(3);
  const int f2 = drill.random_int(3);
  const int d1 = drill.random_int(87) + 1;
  const int d2 = drill.random_int(87) + 1;

  drill.print_at(7, 1, "What is the numerical value of");
  drill.print_at(8, 1,
                 function_name(f1) + drillkit::printed_number(d1) + "+ " + function_name(f2) +
                     drillkit::printed_number(d2) + "to two decimal");
  drill.print_at(9, 1, "positions?");
  return TrigAnswer::decimal(sum_answer(*tables_, f1, d1, f2, d2), exact_sum_answer(*tables_, f1, d1, f2, d2));
}

}  // namespace trig
