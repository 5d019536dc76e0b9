#include "modules/polynomial/factoring.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace polynomial {

using drillkit::bare_digits;
using drillkit::number_text;
namespace chars = drillkit::chars;

int trinomial_constant(int a, int b, int c, int d) { return -(a * b * b + c * d * b); }

std::string trinomial_row(int a, int c, int d, int constant) {
  return coefficient_field(a) + "x" + chars::superscript_2 + " " + sign_blank(d == 1) + coefficient_field(c) + "x " +
         sign(constant > 0) + number_text(std::abs(constant)) + "?";
}

namespace {

// "2(x - 3)(x + 4)": g in front when above 1, the root b, the leading
// coefficient a when above 1 and the second constant k.
std::string factored(int g, int b, int a, int k) {
  return (g > 1 ? bare_digits(g) : "") + "(x " + (b > 0 ? "-" : "+") + number_text(std::abs(b)) + ")(" +
         (a > 1 ? bare_digits(a) : "") + "x " + (k >= 0 ? "+" : "-") + number_text(std::abs(k)) + ")";
}

// The whole square root of a perfect square.
int whole_root(int square) {
  int r = 1;
  while (r * r < square) ++r;
  return r;
}

// "(2x - 3)(2x + 3)" with g in front when above 1, the leading root r when
// above 1 and the constant v in both brackets.
std::string two_brackets(int g, int r, int v) {
  const std::string lead = r > 1 ? bare_digits(r) : "";
  return (g > 1 ? bare_digits(g) : "") + "(" + lead + "x -" + number_text(v) + ")(" + lead + "x +" + number_text(v) +
         ")";
}

// A draw of 2 makes every sign one sign: 1 every "+" a "-", 2 every "-" a "+".
std::string one_sign(std::string text, int draw) {
  std::replace(text.begin(), text.end(), draw == 1 ? '+' : '-', draw == 1 ? '-' : '+');
  return text;
}

}  // namespace

drillkit::ChoiceTexts trinomial_choices(int a, int b, int c, int d) {
  const int f = std::abs(trinomial_constant(a, b, c, d));
  int k = a * b + c * d;  // (x - b)(a·x + k)
  const int g = std::gcd(a, k);
  a /= g;
  k /= g;
  drillkit::ChoiceTexts texts;
  texts[0] = factored(g, b, a, k);
  texts[1] = exchange_signs(texts[0]);
  const int first_b = b;
  const int first_k = k;
  const int reduced_constant = f / g;
  if (std::abs(k) == reduced_constant || std::abs(b) == 1) {
    k = k + 1;
  } else {
    b = b > 0 ? 1 : -1;
    k = reduced_constant;
  }
  if (a == 1 && reduced_constant == k) k = k + 1;
  // (x - b)(a·x + k) and (x + b)(a·x - k) are one product where k = a·b, and
  // either may be the correct factoring's product: k is moved on until the
  // four choices are four different products.
  const auto product = [a](int root, int constant) {
    return std::array<int, 3>{a, constant - a * root, -root * constant};
  };
  const std::array<int, 3> correct = product(first_b, first_k);
  const std::array<int, 3> exchanged = product(-first_b, -first_k);
  while (product(b, k) == product(-b, -k) || product(b, k) == correct || product(b, k) == exchanged ||
         product(-b, -k) == correct || product(-b, -k) == exchanged) {
    k = k + 1;
  }
  texts[2] = factored(g, b, a, k);
  texts[3] = exchange_signs(texts[2]);
  return texts;
}

std::string difference_row(int p, int q) {
  return (p > 1 ? bare_digits(p) : "") + "x" + chars::superscript_2 + " -" + number_text(q) + "?";
}

drillkit::ChoiceTexts difference_choices(int p, int q, const Draw& draw) {
  const int g = std::gcd(p, q);
  p /= g;
  q /= g;
  const int r = whole_root(p);
  drillkit::ChoiceTexts texts;
  texts[0] = two_brackets(g, r, whole_root(q));
  texts[1] = one_sign(texts[0], draw(2));
  if (q == 1) {
    const int s = draw(8) + 1;
    q = s * s;
  }
  texts[2] = two_brackets(g, r, q);
  texts[3] = one_sign(texts[2], draw(2));
  return texts;
}

drillkit::Outcome Factoring::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 11, factoring_name);
  const Draw draw = drillkit::draws_of(drill);

  const bool trinomial = drill.random_int(8) <= 7;
  drill.print_at(7, 5, "Which of the following is");
  drill.print_at(8, 5, "a complete factoring of");
  drillkit::ChoiceTexts texts;
  if (trinomial) {
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int constant = 0;
    do {
      a = drill.random_int(9);
      b = drill.random_int(9);
      c = drill.random_int(50);
      d = sign_of_draw(drill.random_int(2));
      // The root is negative only with the middle sign +.
      if (d == 1 && drill.random_int(4) == 1) b = -b;
      constant = trinomial_constant(a, b, c, d);
    } while (constant == 0 || std::abs(constant) > 200);
    drill.print_at(9, 5, trinomial_row(a, c, d, constant));
    texts = trinomial_choices(a, b, c, d);
  } else {
    const int p_root = drill.random_int(9);
    const int q_root = drill.random_int(9);
    drill.print_at(9, 5, difference_row(p_root * p_root, q_root * q_root));
    texts = difference_choices(p_root * p_root, q_root * q_root, draw);
  }
  return drill.enter_answer(drillkit::Question::choice(drillkit::place_choices(drill, texts, 6)));
}

}  // namespace polynomial
