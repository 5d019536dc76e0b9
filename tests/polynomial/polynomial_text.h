// Reading back what a text of the polynomial program stands for, to check
// choices by their value and not by the generator's own numbers: a
// polynomial in x and y ("2(x - 3)(x + 4)", " 2x² - 5x - 12", "-6y"), a
// quotient with its exponent n ("3xⁿ + 2x - 4     (n= 4)"), a solution set
// ("{ 4,-3}"), and every path of the draws a choice builder can take.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "modules/polynomial/polynomial_texts.h"

namespace polynomial_testing {

// The coefficients by (power of x, power of y); no zero coefficients.
using Poly = std::map<std::pair<int, int>, long long>;

// A polynomial from its code page 437 text: sums of terms, each a number
// followed by x, x², xⁿ (the power n_value), y and bracketed sums, blanks
// anywhere. Nothing when the text is anything else.
std::optional<Poly> read_polynomial(std::string_view cp437, int n_value = 0);
// A quotient text: its head read with ⁿ as the power given after "(n=".
std::optional<Poly> read_quotient(std::string_view cp437);
// A solution set "{ 4,-3}" as a set of numbers.
std::optional<std::set<int>> read_solution_set(std::string_view cp437);

// The text between a given start and end (both must be there; nothing
// otherwise): between("Subtracting 3x + 4y  from", "Subtracting ", "from").
std::optional<std::string_view> between(std::string_view text, std::string_view start, std::string_view end);
// The value of a polynomial in x at a whole x.
long long value_at(const Poly& p, long long x);

// p·x^i·y^j built up, and the difference of two polynomials.
Poly term(long long coefficient, int x_power = 0, int y_power = 0);
Poly operator+(const Poly& p, const Poly& q);
Poly operator-(const Poly& p, const Poly& q);
Poly operator*(const Poly& p, const Poly& q);
std::string to_string(const Poly& p);

// Calls body once for every sequence of draws it can make, depth first, with
// the draw to use and the probability of the sequence (final once body has
// made its draws). Sequences longer than max_draws are cut off. Returns the
// probability of the sequences played.
double for_each_path(const std::function<void(const polynomial::Draw&, const double& weight)>& body,
                     std::size_t max_draws = 8);

}  // namespace polynomial_testing
