// Exact integer values of the equations and expressions that questions
// show, as an oracle for the tests.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

namespace intro_testing {

// The value of one side of an equation, or of an expression in x: sums of
// products, juxtaposed factors multiplied (5(x + 3), (5)((3)(2)), 5x, ec,
// x(x+1)-1); x is worth the given value (11 unless given), another letter its
// place in the alphabet plus 100.
class Side {
 public:
  explicit Side(std::string_view text, long x = 11) : s_(text), x_(x) {}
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
    return ch == 'x' ? x_ : ch - 'a' + 101;
  }

  std::string_view s_;
  long x_;
  std::size_t i_ = 0;
};

}  // namespace intro_testing
