// No two choices of a problem are equal in value, in any topic: a student
// who picks the other one of two equal choices would be told the answer is
// wrong. A large seeded sweep of every topic's problems, as printed, reads
// each choice as a number, an expression in its letters (its value at two
// sets of values for them) or a set of numbers; a choice that is none of
// these (a name, a set described in words) is compared as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tests/worksheet/every_topic.h"
#include "worksheet/paper_problem.h"
#include "worksheet/problem_collector.h"

namespace {

using worksheet_testing::ProgramTopic;

std::u32string utf32(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? lead : lead & (0x7F >> n);
    for (int k = 1; k < n; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    out += c;
    i += static_cast<std::size_t>(n);
  }
  return out;
}

bool is_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// An expression's value with its letters given values; nothing when the
// text is no expression.
class Reader {
 public:
  Reader(const std::u32string& text, int point) : s_(text), point_(point) {}

  std::optional<std::vector<double>> whole() {
    std::optional<std::vector<double>> values;
    if (peek() == U'{' && s_.find(U"}/{") == std::u32string::npos) {
      values = set();
    } else if (const std::optional<double> v = sum()) {
      values = std::vector<double>{*v};
    }
    return at_end() ? values : std::nullopt;
  }

 private:
  char32_t peek() {
    while (i_ < s_.size() && s_[i_] == U' ') ++i_;
    return i_ < s_.size() ? s_[i_] : 0;
  }
  bool at_end() { return peek() == 0; }
  bool take(char32_t c) {
    if (peek() != c) return false;
    ++i_;
    return true;
  }

  std::optional<std::vector<double>> set() {
    take(U'{');
    std::vector<double> values;
    if (take(U'}')) return values;
    do {
      const std::optional<double> v = sum();
      if (!v) return std::nullopt;
      values.push_back(*v);
    } while (take(U','));
    if (!take(U'}')) return std::nullopt;
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
  }

  std::optional<double> sum() {
    std::optional<double> v = product();
    while (v) {
      if (take(U'+')) {
        const auto r = product();
        v = r ? std::optional<double>(*v + *r) : std::nullopt;
      } else if (take(U'-')) {
        const auto r = product();
        v = r ? std::optional<double>(*v - *r) : std::nullopt;
      } else {
        break;
      }
    }
    return v;
  }

  bool starts_factor() {
    const char32_t c = peek();
    return is_letter(c) || c == U'(' || c == U'π' || c == U'√' || c == U'{' || is_digit(c);
  }

  std::optional<double> product() {
    std::optional<double> v = signed_factor();
    while (v) {
      if (take(U'·') || take(U'*')) {
        const auto r = signed_factor();
        v = r ? std::optional<double>(*v * *r) : std::nullopt;
      } else if (take(U'/')) {
        const auto r = signed_factor();
        v = r ? std::optional<double>(*v / *r) : std::nullopt;
      } else if (starts_factor()) {
        const auto r = power();
        v = r ? std::optional<double>(*v * *r) : std::nullopt;
      } else {
        break;
      }
    }
    return v;
  }

  std::optional<double> signed_factor() {
    if (take(U'-')) {
      const auto v = signed_factor();
      return v ? std::optional<double>(-*v) : std::nullopt;
    }
    if (take(U'+')) return signed_factor();
    return power();
  }

  std::optional<double> power() {
    std::optional<double> v = primary();
    if (v && take(U'^')) {
      const std::optional<double> e = primary();
      v = e ? std::optional<double>(std::pow(*v, *e)) : std::nullopt;
    }
    return v;
  }

  std::optional<double> primary() {
    const char32_t c = peek();
    if (is_digit(c)) {
      std::string digits;
      while (i_ < s_.size() && (is_digit(s_[i_]) || s_[i_] == U'.')) digits += static_cast<char>(s_[i_++]);
      return std::stod(digits);
    }
    if (is_letter(c)) {
      ++i_;
      // A letter's value at the point: a fixed odd one of its own, between
      // 1 and 3, so that high powers stay apart from low terms.
      return 1.13 + static_cast<double>((c * 37 + point_ * 11) % 64) / 31.7;
    }
    if (take(U'π')) return 3.14159265358979;
    if (take(U'√')) {
      const auto v = power();
      return v ? std::optional<double>(std::sqrt(*v)) : std::nullopt;
    }
    if (take(U'(')) {
      const auto v = sum();
      return v && take(U')') ? v : std::nullopt;
    }
    if (take(U'|')) {
      const auto v = sum();
      return v && take(U'|') ? std::optional<double>(std::fabs(*v)) : std::nullopt;
    }
    if (take(U'{')) {  // a stacked fraction, "{x + 1}/{3}"
      const auto n = sum();
      if (!n || !take(U'}') || !take(U'/') || !take(U'{')) return std::nullopt;
      const auto d = sum();
      return d && take(U'}') ? std::optional<double>(*n / *d) : std::nullopt;
    }
    return std::nullopt;
  }

  std::u32string s_;
  int point_;
  std::size_t i_ = 0;
};

bool close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// Whether two choices are equal: in value at both points, or as text.
bool equal_choices(const std::string& a, const std::string& b) {
  if (a == b) return true;
  for (int point = 0; point < 2; ++point) {
    const auto x = Reader(utf32(a), point).whole();
    const auto y = Reader(utf32(b), point).whole();
    if (!x || !y || x->size() != y->size()) return false;
    for (std::size_t i = 0; i < x->size(); ++i) {
      if (!close((*x)[i], (*y)[i])) return false;
    }
  }
  return true;
}

TEST(ChoiceReader, ReadsTheChoicesAsTheSheetPrintsThem) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases{
      {"{12, -12}", "{-12, 12}", true},
      {"{7, 7}", "{7}", true},
      {"{4, 9}", "{6, 2}", false},
      {"{}", "{0}", false},
      {"2√16", "8", true},
      {"√200", "10√2", true},
      {"{c-a}/{b}", "(c-a)/b", true},
      {"{c}/{b}-a", "{c-a}/{b}", false},
      {"(x + 5)(3x - 20)", "3x^2 - 5x - 100", true},
      {"(x - 5)(3x + 20)", "(x + 5)(3x - 20)", false},
      {"{1}/{3^2}", "{1}/{9}", true},
      {"(c-a)/-x", "{a-c}/{x}", true},
      {"x(x+1)-1", "x^2 + x - 1", true},
      {"2.5π", "{5}/{2}π", true},
      {"Real numbers", "Rational numbers", false},
  };
  for (const auto& [a, b, equal] : cases) EXPECT_EQ(equal_choices(a, b), equal) << a << " and " << b;
}

class ChoiceValues : public ::testing::TestWithParam<ProgramTopic> {};

TEST_P(ChoiceValues, NoTwoChoicesOfAProblemAreEqual) {
  const ProgramTopic& p = GetParam();
  constexpr int sheets = 100;
  constexpr int problems = 100;
  int with_choices = 0;
  int equal_pairs = 0;
  for (int seed = 1; seed <= sheets; ++seed) {
    const auto module = p.program->make();
    for (const worksheet::SheetProblem& problem : worksheet::collect_problems(*module, p.topic, problems, seed)) {
      // The screen's own texts: the paper's could read two apart that the
      // screen writes alike, never the other way round.
      const worksheet::PaperProblem paper = worksheet::paper_problem(problem);
      if (paper.choices.empty()) continue;
      ++with_choices;
      std::vector<std::string> texts;
      for (const auto& c : paper.choices) texts.push_back(worksheet::runs_utf8(c));
      for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          if (!equal_choices(texts[i], texts[j])) continue;
          if (++equal_pairs <= 5) {
            std::string question;
            for (const auto& line : paper.lines) question += worksheet::runs_utf8(line.runs) + " / ";
            ADD_FAILURE() << p.name << " seed " << seed << ": choices " << i + 1 << " and " << j + 1
                          << " are equal: " << texts[i] << " and " << texts[j] << " in " << question;
          }
        }
      }
    }
  }
  EXPECT_EQ(equal_pairs, 0) << "in " << with_choices << " problems with choices";
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, ChoiceValues, ::testing::ValuesIn(worksheet_testing::every_printable_topic()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
