/*
 * Computes the exact value of an expression written as text, with fractions in place of floating
 * point, so that results can be compared without a tolerance. evaluate hands the text to a Reader,
 * which descends from sum through product and signed_term to factor, one level for each strength
 * of binding, all moving the same position forward. Malformed text throws std::invalid_argument
 * and a zero divisor std::domain_error. sides_of cuts an equation in two, so that each side can be
 * evaluated by itself.
 */
#include "tests/linear/expression.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace linear_testing {

// Keeps every value in lowest terms with the sign in n, so equal values have equal fields: 6/-4
// becomes -3/2, and 0/5 becomes 0/1.
Rational::Rational(long long numerator, long long denominator) {
  if (denominator == 0) throw std::domain_error("division by 0");
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const long long g = std::gcd(numerator, denominator);
  n = numerator / g;
  d = denominator / g;
}

Rational operator+(Rational a, Rational b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
Rational operator-(Rational a, Rational b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
Rational operator*(Rational a, Rational b) { return {a.n * b.n, a.d * b.d}; }
// A zero b makes the new denominator 0, which the constructor refuses; a negative b is put right
// there too.
Rational operator/(Rational a, Rational b) { return {a.n * b.d, a.d * b.n}; }

namespace {

class Reader {
 public:
  Reader(std::string_view text, const std::map<char, Rational>& values) : text_(text), values_(values) {}

  Rational whole() {
    const Rational v = sum();
    // sum stops at the first character it cannot use, so without this check "2)" would pass as 2.
    if (peek() != '\0') fail("unexpected character");
    return v;
  }

 private:
  char peek() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  // Being noreturn, it may end factor without a return value.
  [[noreturn]] void fail(const char* what) const {
    throw std::invalid_argument(std::string(what) + " at " + std::to_string(pos_) + " in \"" + std::string(text_) +
                                "\"");
  }

  Rational sum() {
    Rational v = product();
    for (char c = peek(); c == '+' || c == '-'; c = peek()) {
      ++pos_;
      v = c == '+' ? v + product() : v - product();
    }
    return v;
  }
  Rational product() {
    Rational v = signed_term();
    for (char c = peek(); c == '*' || c == '/'; c = peek()) {
      ++pos_;
      // A divisor takes in its juxtaposed factors: with x = 3, 1/2x is 1/6, not 3/2.
      v = c == '*' ? v * signed_term() : v / signed_term();
    }
    return v;
  }
  Rational signed_term() {
    if (peek() == '-') {
      ++pos_;
      // The minus covers the whole juxtaposed term, and the recursion accepts "--3" as 3.
      return Rational(0) - signed_term();
    }
    Rational v = factor();
    while (starts_factor(peek())) v = v * factor();
    return v;
  }
  // The minus is left out on purpose: "x -3" must go back to sum as a subtraction, not become a
  // product.
  static bool starts_factor(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '(' || (c >= 'a' && c <= 'z'); }
  Rational factor() {
    const char c = peek();
    if (c == '(') {
      ++pos_;
      const Rational v = sum();
      if (peek() != ')') fail("missing )");
      ++pos_;
      return v;
    }
    if (c >= 'a' && c <= 'z') {
      ++pos_;
      const auto found = values_.find(c);
      if (found == values_.end()) fail("letter without a value");
      return found->second;
    }
    if ((c >= '0' && c <= '9') || c == '.') return number();
    fail("expected a number, a letter or (");
  }
  // Digits with at most one point; no blanks inside.
  Rational number() {
    long long n = 0;
    long long d = 1;
    bool point = false;
    bool digit = false;
    for (; pos_ < text_.size(); ++pos_) {
      const char c = text_[pos_];
      if (c == '.' && !point) {
        point = true;
      } else if (c >= '0' && c <= '9') {
        digit = true;
        n = n * 10 + (c - '0');
        if (point) d *= 10;
      } else {
        break;
      }
    }
    if (!digit) fail("a point without digits");
    // "2.50" is read as 250/100 and reduced to 5/2.
    return {n, d};
  }

  std::string_view text_;
  const std::map<char, Rational>& values_;
  std::size_t pos_ = 0;
};

}  // namespace

Rational evaluate(std::string_view text, const std::map<char, Rational>& values) {
  return Reader(text, values).whole();
}

Sides sides_of(std::string_view equation) {
  const std::size_t eq = equation.find('=');
  if (eq == std::string_view::npos || equation.find('=', eq + 1) != std::string_view::npos) {
    throw std::invalid_argument("not one = in \"" + std::string(equation) + "\"");
  }
  // Blanks around the = stay in the parts, since peek skips them later.
  return {equation.substr(0, eq), equation.substr(eq + 1)};
}

}  // namespace linear_testing
