#include "drillkit/judging.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace drillkit {

namespace {

// Position (from 1) of the first occurrence of c at or after position `from`; 0 when none.
std::size_t position(std::string_view text, char c, std::size_t from = 1) {
  const std::size_t found = text.find(c, from - 1);
  return found == std::string_view::npos ? 0 : found + 1;
}

// The value of "[-]digits[.digits]" (no digits: 0), as the nearest double.
// With at most 15 significant digits and 22 after the point (every answer
// field holds fewer) the digits as a whole number and the power of ten are
// both exact doubles, so their quotient is rounded once: the nearest double.
// Other texts are read by the C library, whose numbers are the C locale's:
// the suite never sets LC_NUMERIC (a string stream would bring the C++
// library's locale machinery into every drill program).
double decimal_value(const std::string& number) {
  static constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t digits = 0;
  int significant = 0;
  int after_point = 0;
  bool point = false;
  bool any_digit = false;
  for (const char c : number) {
    if (c == '.') {
      point = true;
    } else if (c >= '0' && c <= '9') {
      any_digit = true;
      if (significant > 0 || c != '0') ++significant;
      if (point) ++after_point;
      if (significant > 15 || after_point > 22) {
        return std::strtod(number.c_str(), nullptr);
      }
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
  }
  if (!any_digit) return 0;
  const double value = static_cast<double>(digits) / powers_of_ten[after_point];
  return !number.empty() && number[0] == '-' ? -value : value;
}

}  // namespace

bool malformed_answer(std::string_view text) {
  const std::size_t f = text.find_first_of("0123456789") + 1;  // 0 when there is no digit
  if (f == 0) return true;
  const std::size_t m = position(text, '-');
  const std::size_t p = position(text, '+');
  if (m > f || p > f) return true;                           // a sign after the first digit
  if (m > 0 && p > 0) return true;                           // two different signs
  if (m > 0 && position(text, '-', m + 1) > 0) return true;  // a doubled sign
  if (p > 0 && position(text, '+', p + 1) > 0) return true;
  const std::size_t d = position(text, '.');
  if (d > 0) {
    if (position(text, '.', d + 1) > 0) return true;  // a doubled point
    if (m > d || p > d) return true;                  // a sign after the point
  }
  return false;
}

double answer_value(std::string_view text) {
  // The number as it stands, blanks left out: a sign, digits, a point, digits.
  std::string number;
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  const auto skip_blanks = [&] {
    while (at(i) == ' ') ++i;
  };
  const auto take_digits = [&] {
    for (skip_blanks(); at(i) >= '0' && at(i) <= '9'; skip_blanks()) number += text[i++];
  };
  skip_blanks();
  if (at(i) == '-' || at(i) == '+') {
    if (text[i] == '-') number += '-';
    ++i;
  }
  take_digits();
  if (at(i) == '.') {
    number += text[i++];
    take_digits();
  }
  return decimal_value(number);
}

bool judge_answer(std::string_view text, AnswerMode answer_mode, Judging judging, int expected_answer,
                  float expected_decimal) {
  if (judging != Judging::geometry && malformed_answer(text)) return false;
  const double v = answer_value(text);
  if (answer_mode != AnswerMode::decimal || judging == Judging::polynomial || judging == Judging::geometry)
    return v == expected_answer;
  // A typed decimal matches within the inexactness of single precision.
  const float typed = static_cast<float>(v);
  if (expected_decimal == 0.0f) return typed == 0.0f;  // no relative bound can accept an exact 0
  // The standard variant's bound is the signed expected value, so it accepts
  // no negative decimal at all: its programs hand over only positive ones
  // there. The linear variant's bound is the magnitude.
  const float scale = judging == Judging::linear ? std::fabs(expected_decimal) : expected_decimal;
  return std::fabs(typed - expected_decimal) < scale * 6.3E-07f;
}

std::string_view answer_picture(Judging judging, AnswerMode answer_mode) {
  if (answer_mode == AnswerMode::choice) return "#";
  switch (judging) {
    case Judging::standard:
      return answer_mode == AnswerMode::whole ? "######" : "####.##";
    case Judging::polynomial:
      return "###";
    case Judging::linear:
      return answer_mode == AnswerMode::whole ? "#####" : "#####.##";
    case Judging::geometry:
      return "#####";
  }
  return "#";
}

}  // namespace drillkit
