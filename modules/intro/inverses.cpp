/*
 * Poses multiple-choice problems on multiplicative and additive inverses and on the opposite of a
 * polynomial. One draw picks the kind; its method prints the question, builds four choices with
 * the correct one first, shows them in their slots and returns the correct slot for the answer
 * entry. The first two kinds share draw_base, each passing its own remembered number so that it
 * does not repeat its last base.
 */
#include "modules/intro/inverses.h"

#include "drillkit/choices.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace intro {

namespace {

// The base drawn for one question, together with the form in which the question shows it.
struct Base {
  int f;   // 1: the base as it is; 2: its reciprocal or its negation
  char h;  // a digit 2 to 9 or a letter b to j
};

// A digit (t = 1) or a letter (t = 2) from m, drawn again while it would be
// the digit 1 or repeat the last m of the kind, which it then becomes.
Base draw_base(drillkit::TopicContext& drill, int& last_base) {
  // t stays fixed while m is redrawn. The remembered m serves digits and letters alike: m = 3 is
  // the digit 3 or the letter d, and after either one neither can come next.
  const int t = drill.random_int(2);
  const int f = drill.random_int(2);
  int m = drill.random_int(9);
  while ((t == 1 && m == 1) || m == last_base) m = drill.random_int(9);
  last_base = m;
  // 48 is the character code of 0 and 97 that of a, so a digit m stands for itself and a letter is
  // m places after a.
  return {f, static_cast<char>(t == 1 ? 48 + m : 97 + m)};
}

// The sign of a term of the shown polynomial and of its negation; the first
// term shows a blank for plus.
std::string_view shown_sign(int s, bool first) { return s == 1 ? (first ? " " : "+") : "-"; }
// Unlike shown_sign, this writes out a plus even on the first term, so the opposite of -2x² starts
// with "+".
std::string_view negated_sign(int s) { return s == 1 ? "-" : "+"; }

}  // namespace

// For 5 the choices are 1/5, -1/5, 5 and 1/5²; for 1/5 they are 5, -5, 1/5 and 1/5². Three
// characters stand before the base each time, which keeps the bases in one column.
std::string reciprocal_choice(int i, int f, char h) {
  const std::string base(1, h);
  switch (i) {
    case 1:
      return (f == 1 ? " 1/" : "   ") + base;
    case 2:
      return (f == 1 ? "-1/" : "  -") + base;
    case 3:
      return (f == 1 ? "   " : " 1/") + base;
    default:
      return " 1/" + base + drillkit::chars::superscript_2;
  }
}

// After the correct choice come the shown number itself, its reciprocal and a constant. For -5
// that makes 5, -5, -1/5 and 0 or 1.
std::string opposite_choice(int i, int f, char h, bool one) {
  const std::string base(1, h);
  switch (i) {
    case 1:
      return (f == 1 ? "  -" : "   ") + base;
    case 2:
      return (f == 1 ? "  +" : "  -") + base;
    case 3:
      return (f == 1 ? " 1/" : "-1/") + base;
    default:
      return one ? "   1" : "   0";
  }
}

// The first sign stands directly before its coefficient, the others between blanks: " 2x² - 3x +
// 4". Coefficients of 1 are written out.
std::string polynomial_text(std::string_view q1, std::string_view q2, std::string_view q3, int a, int b, int c) {
  return std::string(q1) + std::to_string(a) + "x" + drillkit::chars::superscript_2 + " " + std::string(q2) + " " +
         std::to_string(b) + "x " + std::string(q3) + " " + std::to_string(c);
}

std::string shown_polynomial(int a, int b, int c, int s1, int s2, int s3) {
  return polynomial_text(shown_sign(s1, true), shown_sign(s2, false), shown_sign(s3, false), a, b, c);
}

// The choices negate all three signs, none, all but the middle one, and all but the first. For "
// 2x² - 3x + 4" they are "-2x² + 3x - 4", the same polynomial again, "-2x² - 3x - 4" and " 2x² +
// 3x - 4". Four different sign patterns cannot coincide, as no coefficient is 0.
drillkit::ChoiceTexts opposite_polynomial_choices(int a, int b, int c, int s1, int s2, int s3) {
  const std::string_view g1 = shown_sign(s1, true), g2 = shown_sign(s2, false), g3 = shown_sign(s3, false);
  const std::string_view n1 = negated_sign(s1), n2 = negated_sign(s2), n3 = negated_sign(s3);
  return {polynomial_text(n1, n2, n3, a, b, c), polynomial_text(g1, g2, g3, a, b, c),
          polynomial_text(n1, g2, n3, a, b, c), polynomial_text(g1, n2, n3, a, b, c)};
}

drillkit::Outcome Inverses::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 12, inverses_name);

  int slot = 0;
  switch (drill.random_int(3)) {
    case 1:
      slot = reciprocal(drill);
      break;
    case 2:
      slot = opposite(drill);
      break;
    default:
      slot = opposite_polynomial(drill);
      break;
  }
  return drill.enter_answer(drillkit::Question::choice(slot));
}

int Inverses::reciprocal(drillkit::TopicContext& drill) {
  // The remembered number is passed by reference, so the redraw rule reaches across problems.
  const Base base = draw_base(drill, last_reciprocal_base);
  drill.print_at(7, 4, "What is the multiplicative");
  drill.print_at(8, 4, std::string("inverse of ") + (base.f == 2 ? "1/" : "") + base.h + "?");
  const drillkit::PlacedChoices placed =
      drillkit::place_each(drill, [&](int i) { return reciprocal_choice(i, base.f, base.h); });
  drillkit::show_choices(drill, placed.in_slots, 10, 10);
  return placed.correct_slot;
}

int Inverses::opposite(drillkit::TopicContext& drill) {
  const Base base = draw_base(drill, last_opposite_base);
  drill.print_at(7, 3, "What is the additive inverse");
  drill.print_at(8, 3, std::string("of ") + (base.f == 2 ? "-" : "") + base.h + "?");
  // The constant of choice 4 is drawn once its slot is taken.
  const drillkit::PlacedChoices placed = drillkit::place_each(drill, [&](int i) {
    // The test of i comes first, so the draw happens only for choice 4; swapping the two would use
    // up a draw for each choice.
    const bool one = i == 4 && drill.random_int(2) == 1;
    return opposite_choice(i, base.f, base.h, one);
  });
  drillkit::show_choices(drill, placed.in_slots, 10, 10);
  return placed.correct_slot;
}

int Inverses::opposite_polynomial(drillkit::TopicContext& drill) {
  const int a = drill.random_int(9);
  const int b = drill.random_int(9);
  const int c = drill.random_int(9);
  const int s1 = drill.random_int(2);
  const int s2 = drill.random_int(2);
  const int s3 = drill.random_int(2);
  drill.print_at(7, 1, "The sum of two polynomials is");
  drill.print_at(8, 1, "zero.  If one of the polynomials");
  drill.print_at(9, 1, "is " + shown_polynomial(a, b, c, s1, s2, s3) + ", what is the");
  drill.print_at(10, 1, "other polynomial?");
  const drillkit::ChoiceTexts choices = opposite_polynomial_choices(a, b, c, s1, s2, s3);
  const drillkit::PlacedChoices placed =
      drillkit::place_each(drill, [&](int i) { return choices[static_cast<std::size_t>(i - 1)]; });
  // The question reaches down to row 10 here, so the list starts two rows lower than in the other
  // kinds.
  drillkit::show_choices(drill, placed.in_slots, 12, 10);
  return placed.correct_slot;
}

}  // namespace intro
