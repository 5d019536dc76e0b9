/*
 * Draws two signed polynomials, prints the subtraction question and returns four answer texts, the
 * true difference first. The builders work on plain numbers and take their random source as a
 * parameter; the two drawing functions pass one that calls the drill, so the draws for the wrong
 * answers follow those for the question. Signs are held apart from the magnitudes and multiplied
 * in when coefficients are combined.
 */
#include "modules/polynomial/subtraction.h"

#include <cstdlib>

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace polynomial {

using drillkit::bare_digits;
using drillkit::number_text;
namespace chars = drillkit::chars;

namespace {

// "+", "-" or nothing for a zero.
std::string sign_or_none(int v) { return v > 0 ? "+" : v < 0 ? "-" : ""; }

}  // namespace

std::string two_terms(int u, int v) {
  if (u == 0) return number_text(v) + "y";
  // The sign is written on its own, so the number after it is made absolute; otherwise -6 would
  // show two minus signs.
  return number_text(u) + "x " + sign_or_none(v) + (v != 0 ? number_text(std::abs(v)) + "y" : "");
}

std::string three_terms(int u, int v, int w) {
  std::string text;
  if (u != 0) {
    text = number_text(u) + "x" + chars::superscript_2 + " " + (v > 0 ? "+ " : v < 0 ? "- " : "");
    if (v != 0) text += bare_digits(std::abs(v)) + "x ";
  } else if (v != 0) {
    text = number_text(v) + "x ";
  }
  if (u != 0 || v != 0) return text + sign_or_none(w) + (w != 0 ? number_text(std::abs(w)) : "");
  // Both higher terms are zero here, so the constant keeps its own sign and a zero is still
  // written.
  return number_text(w);
}

drillkit::ChoiceTexts two_term_choices(int a, int c, int n, int m, int d, int e, const Draw& draw) {
  drillkit::ChoiceTexts texts;
  texts[0] = two_terms(n - a, m * e - c * d);
  const int p2 = c * d - m * e;
  int u2 = 0;
  if (a - n != 0) {
    const int r = draw(4);
    // With a = 3, n = 5 and differing y terms, a draw of 1 gives -2 and another draw the correct
    // 2. When the y part is zero, x has to be reversed, or this text would equal the correct one.
    u2 = r == 1 || p2 == 0 ? a - n : n - a;
  }
  texts[1] = two_terms(u2, p2);
  texts[2] = texts[1];
  // two_terms writes at least one letter, so one is found: " 2x + 6y" becomes " 2x + 6 ".
  const auto letter = texts[2].find_last_of("xy");
  if (letter != std::string::npos) texts[2][letter] = ' ';
  texts[3] = two_terms(n + a, c * d + m * e);
  return texts;
}

std::string wrong_order_terms(int a, int c, int n, int m, int o, int q, int d, int e, int s1, int s2,
                              const Draw& draw) {
  // The first draw is made whether or not it is used.
  int p2 = o * e - c * d;
  if (draw(4) == 1 && a - m != 0) p2 = c * d - o * e;
  const int r2 = n * s1 - q * s2;
  std::string text;
  if (a - m != 0) {
    // If the x and constant parts are both zero, m - a alone would be the correct answer, so the
    // reversed order is forced.
    const bool reversed = draw(4) == 1 || (p2 == 0 && r2 == 0);
    text = three_terms(reversed ? a - m : m - a, p2, r2);
  } else if (p2 != 0) {
    text = three_terms(0, draw(4) == 1 ? p2 : -p2, r2);
  } else {
    text = three_terms(0, 0, r2);
  }
  // With equal constants only the constant was taken in the wrong order,
  // which changes nothing: the other part is taken in the wrong order instead.
  if (text == three_terms(m - a, o * e - c * d, q * s2 - n * s1)) {
    // With a = 3, m = 5, an x part of -2 and equal constants, the text " 2x² - 2x " is the
    // difference itself and becomes "-2x² - 2x ".
    text = a != m ? three_terms(a - m, p2, r2) : three_terms(0, -p2, r2);
  }
  return text;
}

namespace {

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }  // not std::isdigit: ² is a negative char

}  // namespace

std::string changed_last_digit(std::string text, bool minus_lead, const Draw& draw) {
  for (auto ch = text.rbegin(); ch != text.rend(); ++ch) {
    if (!is_digit(*ch)) continue;
    // Draws repeat until the digit differs, so " 7" may become " 4" but never stays " 7"; a source
    // that kept returning the same digit would loop forever.
    char digit = *ch;
    while (digit == *ch) digit = static_cast<char>('0' + draw(9));
    *ch = digit;
    break;
  }
  if (!text.empty() && text[0] == ' ' && minus_lead) text[0] = '-';
  return text;
}

drillkit::ChoiceTexts three_term_choices(int a, int c, int n, int m, int o, int q, int d, int e, int s1, int s2,
                                         const Draw& draw) {
  drillkit::ChoiceTexts texts;
  texts[0] = three_terms(m - a, o * e - c * d, q * s2 - n * s1);
  texts[1] = wrong_order_terms(a, c, n, m, o, q, d, e, s1, s2, draw);
  // Built from texts[1], which must be finished first; its draws also come before this one.
  texts[2] = changed_last_digit(texts[1], m < a, draw);
  texts[3] = three_terms(a + m, o * e + c * d, q * s2 + n * s1);
  return texts;
}

QuestionRows two_term_rows(int a, int c, int n, int m, int d, int e) {
  return {"Subtracting " + coefficient_field(a) + "x " + sign_blank(d == 1) + field(c) + "y  from",
          coefficient_field(n) + "x " + sign_blank(e == 1) + field(m) + "y is"};
}

QuestionRows three_term_rows(int a, int c, int n, int m, int o, int q, int d, int e, int s1, int s2) {
  const std::string squared = std::string("x") + chars::superscript_2 + " ";
  return {"Subtracting " + coefficient_field(a) + squared + sign_blank(d == 1) + field(c) + "x " + sign(s1 == 1) +
              drillkit::printed_number(n) + " from",
          coefficient_field(m) + squared + sign_blank(e == 1) + field(o) + "x " + sign(s2 == 1) +
              drillkit::printed_number(q) + " is"};
}

namespace {

drillkit::ChoiceTexts two_term_subtraction(drillkit::TopicContext& drill) {
  const int a = drill.random_int(9);
  const int c = drill.random_int(9);
  const int n = drill.random_int(9);
  const int m = drill.random_int(9);
  int d = sign_of_draw(drill.random_int(2));
  const int e = sign_of_draw(drill.random_int(2));
  // With a = n = 3, c = m = 4 and both signs plus, the y part would be 4 - 4 = 0; flipping d makes
  // it 4 + 4 = 8. This comes before the rows and choices are built, as both use d.
  if (n == a && m == c && e == d) d = -d;  // the difference is never zero
  const QuestionRows rows = two_term_rows(a, c, n, m, d, e);
  drill.print_at(7, 4, rows[0]);
  drill.print_at(8, 4, rows[1]);
  return two_term_choices(a, c, n, m, d, e, [&drill](int k) { return drill.random_int(k); });
}

drillkit::ChoiceTexts three_term_subtraction(drillkit::TopicContext& drill) {
  const int a = drill.random_int(9);
  const int c = drill.random_int(9);
  const int n = drill.random_int(9);
  const int m = drill.random_int(9);
  const int o = drill.random_int(9);
  const int q = drill.random_int(9);
  int d = sign_of_draw(drill.random_int(2));
  const int e = sign_of_draw(drill.random_int(2));
  const int s1 = sign_of_draw(drill.random_int(2));
  const int s2 = sign_of_draw(drill.random_int(2));
  // Here all three parts would cancel; flipping d leaves an x part of 2·o·e, so wrong_order_terms
  // has something to reverse.
  if (m == a && o == c && q == n && e == d && s2 == s1) d = -d;
  const QuestionRows rows = three_term_rows(a, c, n, m, o, q, d, e, s1, s2);
  drill.print_at(7, 3, rows[0]);
  drill.print_at(8, 3, rows[1]);
  return three_term_choices(a, c, n, m, o, q, d, e, s1, s2, [&drill](int k) { return drill.random_int(k); });
}

}  // namespace

drillkit::ChoiceTexts subtraction(drillkit::TopicContext& drill) {
  return drill.random_int(2) == 1 ? two_term_subtraction(drill) : three_term_subtraction(drill);
}

}  // namespace polynomial
