// Exact integer values of the equations and expressions that questions
// show, as an oracle for the tests.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

namespace intro_testing {

// The values of the letters: x, y and the exponent n (shown as ⁿ); any other
// letter is worth its place in the alphabet plus 100.
struct Letters {
  long x = 11;
  long y = 13;
  long n = 2;
};

// The value of one side of an equation, or of an expression: sums of
// products, juxtaposed factors multiplied (5(x + 3), (5)((3)(2)), 5x, ec,
// x(x+1)-1), a factor followed by ⁿ raised to the power n (0 to the power 0
// is 1).
class Side {
 public:
  explicit Side(std::string_view text, Letters letters = {}) : s_(text), letters_(letters) {}
  Side(std::string_view text, long x) : s_(text) { letters_.x = x; }
  long value() {
    const long v = sum();
    skip();
    EXPECT_EQ(i_, s_.size()) << "unread: " << s_.substr(i_);
    return v;
  }

 private:
  void skip() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  bool at_factor() {
    skip();
    return i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '(');
  }
  long sum() {
    long v = product();
    for (skip(); i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-'); skip()) {
      const char op = s_[i_++];
      const long w = product();
      v = op == '+' ? v + w : v - w;
    }
    return v;
  }
  long product() {
    long v = factor();
    while (at_factor()) v *= factor();
    return v;
  }
  long factor() {
    long v = primary();
    if (i_ < s_.size() && s_[i_] == '\xFC') {
      ++i_;
      long power = 1;
      for (long k = 0; k < letters_.n; ++k) power *= v;
      v = power;
    }
    return v;
  }
  long primary() {
    skip();
    const char ch = s_[i_++];
    if (ch == '-') return -factor();
    if (ch == '(') {
      const long v = sum();
      skip();
      EXPECT_EQ(s_[i_++], ')');
      return v;
    }
    if (std::isdigit(static_cast<unsigned char>(ch))) {
      long v = ch - '0';
      while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) v = v * 10 + (s_[i_++] - '0');
      return v;
    }
    if (ch == 'x') return letters_.x;
    if (ch == 'y') return letters_.y;
    return ch - 'a' + 101;
  }

  std::string_view s_;
  Letters letters_;
  std::size_t i_ = 0;
};

}  // namespace intro_testing
