// Reading the equations and formulas the linear functions program prints
// back into numbers, to solve them independently of how they were built.
#pragma once

#include <map>
#include <string_view>

namespace linear_testing {

// An exact fraction n / d with d > 0, in lowest terms.
struct Rational {
  long long n = 0;
  long long d = 1;

  Rational() = default;
  Rational(long long numerator, long long denominator = 1);
  friend Rational operator+(Rational a, Rational b);
  friend Rational operator-(Rational a, Rational b);
  friend Rational operator*(Rational a, Rational b);
  friend Rational operator/(Rational a, Rational b);  // throws on a division by 0
  friend bool operator==(Rational a, Rational b) { return a.n == b.n && a.d == b.d; }
};

// The value of an expression as printed: numbers (".07", "12"), letters,
// brackets, "+", "-", "*", "/", and products written side by side ("3x",
// "qd", "5(n - 3)"), which bind closer than "*" and "/" ("c/bx" is c over
// bx). Blanks are ignored. Throws on anything else, a letter without a
// value, or a division by 0.
Rational evaluate(std::string_view text, const std::map<char, Rational>& values);

// An equation "left = right" that is linear in the letters it uses.
struct Sides {
  std::string_view left;
  std::string_view right;
};
// Splits at the one "=" (throws when there is not exactly one).
Sides sides_of(std::string_view equation);

}  // namespace linear_testing
