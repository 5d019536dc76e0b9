#include "modules/fraction/simplest_form.h"

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"
#include "modules/fraction/fraction_text.h"

namespace fraction {

SimplestForm draw_simplest_form(drillkit::TopicContext& drill) {
  SimplestForm p{};
  do {
    p.a = drill.random_int(9);
    p.b = drill.random_int(8) + 1;
    p.c = drill.random_int(9);
  } while (p.c == p.b || p.b == p.a || p.c == p.a);
  p.s1 = drawn_sign(drill);
  p.s2 = drawn_sign(drill);
  p.s3 = drawn_sign(drill);
  return p;
}

namespace {

// A term's sign, then the number text of its size: "+ 20", "- 3".
std::string signed_term(int v) { return (v >= 0 ? "+" : "-") + drillkit::number_text(v >= 0 ? v : -v); }

}  // namespace

ChoiceProblem simplest_form_problem(const SimplestForm& p) {
  using drillkit::number_text;
  using drillkit::chars::superscript_2;
  const std::string row8 = std::string("(x ") + sign_of(p.s2) + number_text(p.a) + ")/(x" + superscript_2 +
                           (p.s3 > 0 ? " + " : " - ") + drillkit::in_columns(p.b, 1) + "x) times";
  // The second denominator is (x + s2·a)(x + s1·c) multiplied out.
  const int t = p.s2 * p.a + p.s1 * p.c;
  const int u = p.s1 * p.s2 * p.a * p.c;
  const std::string row9 = std::string("(x") + superscript_2 + " -" + number_text(p.c * p.c) + ")/(x" + superscript_2 +
                           " " + signed_term(t) + "x " + signed_term(u) + ") is";

  const std::string correct = std::string(p.s1 > 0 ? "(x -" : "(x +") + number_text(p.c) + ")/(x" + superscript_2 +
                              (p.s3 > 0 ? " +" : " -") + number_text(p.b) + "x)";
  // Both signs exchanged; in a copy of that the first exchanged back (only
  // the second stays exchanged); in a fresh copy the one after it exchanged
  // back (only the first stays exchanged).
  const std::string both_exchanged = exchange_signs(correct);
  const std::string second_only = exchange_first_sign(both_exchanged);
  const std::string first_only = exchange_first_sign(both_exchanged, both_exchanged.find_first_of("+-") + 1);

  return {{{7, 4, "The simplest form for"}, {8, 4, row8}, {9, 4, row9}},
          {correct, both_exchanged, second_only, first_only}};
}

}  // namespace fraction
