/*
 * Reads code page 437 text of polynomials, quotients and solution sets back into values, so that
 * tests can compare choices by meaning, not spelling. A polynomial is a map from the powers of x
 * and y to a coefficient, and zero coefficients are left out, so equal polynomials are equal maps.
 * The readers return nullopt for text they cannot read to its end. Separately, for_each_path runs
 * a test body once for each sequence of random draws up to a length limit.
 */
#include "tests/polynomial/polynomial_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <vector>

namespace polynomial_testing {

Poly term(long long coefficient, int x_power, int y_power) {
  if (coefficient == 0) return {};
  return {{{x_power, y_power}, coefficient}};
}

namespace {

// Adds factor times q to p. The index operator creates missing terms as 0, and terms that cancel
// are erased, so x + 2 minus x + 2 is the empty map.
Poly combined(const Poly& p, const Poly& q, long long factor) {
  Poly sum = p;
  for (const auto& [powers, c] : q) {
    sum[powers] += factor * c;
    if (sum[powers] == 0) sum.erase(powers);
  }
  return sum;
}

}  // namespace

Poly operator+(const Poly& p, const Poly& q) { return combined(p, q, 1); }
Poly operator-(const Poly& p, const Poly& q) { return combined(p, q, -1); }

Poly operator*(const Poly& p, const Poly& q) {
  Poly product;
  for (const auto& [pp, pc] : p) {
    for (const auto& [qp, qc] : q) product = product + term(pc * qc, pp.first + qp.first, pp.second + qp.second);
  }
  return product;
}

std::string to_string(const Poly& p) {
  std::string text;
  for (const auto& [powers, c] : p) {
    text += (c < 0 ? " - " : " + ") + std::to_string(c < 0 ? -c : c) + "x^" + std::to_string(powers.first) + "y^" +
            std::to_string(powers.second);
  }
  return text.empty() ? "0" : text;
}

namespace {

// Recursive descent over one text: sum reads signed terms, and add_product calls sum again for
// brackets. i_ only moves forward and ok_ is never set back to true, so a Reader serves a single
// call of whole.
class Reader {
 public:
  Reader(std::string_view text, int n_value) : text_(text), n_value_(n_value) {}

  std::optional<Poly> whole() {
    Poly p = sum();
    skip();
    // Text left over after the sum, such as a stray bracket, is a failure too.
    if (!ok_ || i_ != text_.size()) return std::nullopt;
    return p;
  }

 private:
  void skip() {
    while (i_ < text_.size() && text_[i_] == ' ') ++i_;
  }
  bool at(char c) {
    skip();
    return i_ < text_.size() && text_[i_] == c;
  }
  Poly sum() {
    Poly total;
    // The sign is optional before the first term and required before later ones; without one the
    // sum ends, which is how a bracketed sum stops at its ')'.
    for (bool first = true;; first = false) {
      long long sign = 1;
      if (at('+') || at('-')) {
        sign = text_[i_] == '-' ? -1 : 1;
        ++i_;
      } else if (!first) {
        break;
      }
      add_product(total, sign);
      if (!ok_) break;
    }
    return total;
  }
  // A number, powers of x and y and bracketed sums, times sign, added to
  // total (a term without brackets in place, since most texts have none).
  void add_product(Poly& total, long long sign) {
    skip();
    long long coefficient = sign;
    int x_power = 0;
    int y_power = 0;
    std::optional<Poly> brackets;
    bool any = false;
    if (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9') {
      long long v = 0;
      const auto [end, error] = std::from_chars(text_.data() + i_, text_.data() + text_.size(), v);
      i_ = static_cast<std::size_t>(end - text_.data());
      coefficient *= v;
      any = true;
    }
    for (;;) {
      if (at('x')) {
        ++i_;
        int power = 1;
        // In code page 437 FD is ² and FC is ⁿ. They are looked for without skipping blanks, so an
        // exponent must follow its x directly.
        if (i_ < text_.size() && text_[i_] == '\xFD')
          power = 2, ++i_;
        else if (i_ < text_.size() && text_[i_] == '\xFC')
          power = n_value_, ++i_;
        x_power += power;
      } else if (at('y')) {
        ++i_;
        ++y_power;
      } else if (at('(')) {
        ++i_;
        const Poly inner = sum();
        if (!at(')')) ok_ = false;
        ++i_;
        // Adjacent brackets multiply: (2x + 3)(x - 4) gives 2x² - 5x - 12.
        brackets = brackets ? *brackets * inner : inner;
      } else {
        break;
      }
      any = true;
    }
    // A sign with nothing after it, as in "2x +", is not a term.
    if (!any) ok_ = false;
    if (brackets) {
      total = total + term(coefficient, x_power, y_power) * *brackets;
    } else if (coefficient != 0) {
      const auto [place, added] = total.try_emplace({x_power, y_power}, coefficient);
      if (!added && (place->second += coefficient) == 0) total.erase(place);
    }
  }

  std::string_view text_;
  int n_value_;
  std::size_t i_ = 0;
  bool ok_ = true;
};

// Skips leading blanks, then needs digits to the end: " 4" is 4, but "4 " fails.
std::optional<int> read_int(std::string_view digits) {
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  int v = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<Poly> read_polynomial(std::string_view cp437, int n_value) { return Reader(cp437, n_value).whole(); }

std::optional<Poly> read_quotient(std::string_view cp437) {
  const std::size_t tail = cp437.find("(n=");
  if (tail == std::string_view::npos || cp437.back() != ')') return std::nullopt;
  // For "(n= 4)" the length comes to 2, which leaves " 4".
  const auto n = read_int(cp437.substr(tail + 3, cp437.size() - tail - 4));
  if (!n) return std::nullopt;
  return read_polynomial(cp437.substr(0, tail), *n);
}

std::optional<std::set<int>> read_solution_set(std::string_view cp437) {
  const std::size_t comma = cp437.find(',');
  // The size is tested first because front and back need a non-empty text.
  if (cp437.size() < 5 || cp437.front() != '{' || cp437.back() != '}' || comma == std::string_view::npos) {
    return std::nullopt;
  }
  const auto first = read_int(cp437.substr(1, comma - 1));
  const auto second = read_int(cp437.substr(comma + 1, cp437.size() - comma - 2));
  if (!first || !second) return std::nullopt;
  return std::set<int>{*first, *second};
}

std::optional<std::string_view> between(std::string_view text, std::string_view start, std::string_view end) {
  // The size test keeps start and end from overlapping in a short text. The result is a view into
  // text and must not outlive it.
  if (!text.starts_with(start) || !text.ends_with(end) || text.size() < start.size() + end.size()) {
    return std::nullopt;
  }
  return text.substr(start.size(), text.size() - start.size() - end.size());
}

long long value_at(const Poly& p, long long x) {
  long long value = 0;
  for (const auto& [powers, c] : p) {
    long long power = 1;
    for (int i = 0; i < powers.first; ++i) power *= x;
    value += c * power;
  }
  return value;
}

namespace {

struct CutOff {};

}  // namespace

// Works like an odometer: the last draw counts up from 1 to its n, then is dropped and the one
// before it advances. Returns the total probability of the paths that finished: if a draw of 2 is
// repeated while it gives 2, a limit of 6 yields 1/2 + 1/4 + ... + 1/64 = 63/64.
double for_each_path(const std::function<void(const polynomial::Draw&, const double& weight)>& body,
                     std::size_t max_draws) {
  std::vector<std::pair<int, int>> path;  // the n and the result of each draw
  double played = 0;
  for (;;) {
    std::size_t next = 0;
    double weight = 1;
    const polynomial::Draw draw = [&](int n) {
      if (next == path.size()) {
        if (path.size() == max_draws) throw CutOff{};
        path.emplace_back(n, 1);
      }
      // Replaying a prefix works only if the body asks for the same draws after the same results.
      EXPECT_EQ(path[next].first, n) << "the draws of one path change";
      weight /= n;
      return path[next++].second;
    };
    try {
      // weight is still 1 here and shrinks as the body draws, hence the reference.
      body(draw, weight);
      played += weight;
    } catch (const CutOff&) {
    }
    path.resize(next);
    while (!path.empty() && path.back().second == path.back().first) path.pop_back();
    if (path.empty()) return played;
    ++path.back().second;
  }
}

}  // namespace polynomial_testing
