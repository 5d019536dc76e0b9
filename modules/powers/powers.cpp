/*
 * Draws coefficients and exponents, repeating until right and wrong results differ, then prints
 * the question and builds four answers by pairing each of two coefficients with each of two
 * exponents, the correct pair first. The draws must be settled before printing, since question and
 * answers use the same numbers.
 */
#include "modules/powers/powers.h"

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace powers {

using drillkit::number_text;

std::string question_row(int coefficient, int exponent, std::string_view words) {
  return number_text(coefficient) + "x" + drillkit::chars::superscript_n + " (n =" + number_text(exponent) + ")" +
         std::string(words);
}

std::string power_text(int coefficient, int exponent) {
  return (coefficient < 10 ? " " : "") + number_text(coefficient) + "x" + drillkit::chars::superscript_n +
         "  (n =" + number_text(exponent) + ")";
}

drillkit::ChoiceTexts quotient_choices(int a, int c, int m1, int m2) {
  // c has to be a multiple of a for c / a to be exact, which quotient_of_powers ensures; m2 / m1
  // drops the remainder, 12 / 5 giving 2.
  return {power_text(c / a, m2 - m1), power_text(c - a, m2 - m1), power_text(c / a, m2 / m1),
          power_text(c - a, m2 / m1)};
}

drillkit::ChoiceTexts product_choices(int a, int c, int m1, int m2) {
  return {power_text(a * c, m1 + m2), power_text(a + c, m1 + m2), power_text(a * c, m1 * m2),
          power_text(a + c, m1 * m2)};
}

namespace {

void print_question(drillkit::TopicContext& drill, int a, int c, int m1, int m2, std::string_view operation) {
  drill.print_at(7, question_col, question_row(c, m2, operation));
  drill.print_at(8, question_col, question_row(a, m1, " is equal to"));
}

}  // namespace

drillkit::ChoiceTexts quotient_of_powers(drillkit::TopicContext& drill) {
  int a = 0;
  int c = 0;
  do {
    a = drill.random_int(9);
    c = drill.random_int(9) * a;
    // 4 divided by 2: the difference would be the quotient; 7 divided by 7:
    // the difference 0 would make two choices of the value 0.
  } while (c / a == c - a || c == a);
  int m1 = 0;
  int m2 = 0;
  do {
    m1 = drill.random_int(8);
    // m1 = 2 with m2 = 3 is drawn again, since 3 - 2 and 3 / 2 both give 1; m1 < m2 keeps the
    // correct exponent positive.
    m2 = drill.random_int(20);
  } while (!(m1 < m2 && m2 - m1 != m2 / m1));
  print_question(drill, a, c, m1, m2, " divided by");
  return quotient_choices(a, c, m1, m2);
}

drillkit::ChoiceTexts product_of_powers(drillkit::TopicContext& drill) {
  int a = 0;
  int c = 0;
  do {
    a = drill.random_int(9);
    c = drill.random_int(9);
  } while (a == 2 && c == 2);  // 2 + 2 would be 2 times 2
  int m1 = 0;
  int m2 = 0;
  // For whole numbers from 1 up, sum and product agree only at 2 and 2.
  do {
    m1 = drill.random_int(8);
    m2 = drill.random_int(12);
  } while (m1 == 2 && m2 == 2);
  print_question(drill, a, c, m1, m2, " multiplied by");
  return product_choices(a, c, m1, m2);
}

}  // namespace powers
