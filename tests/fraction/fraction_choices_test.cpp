// The choices of kinds 3 to 5 of "Fractions" over every possible draw, each
// read back from its text and compared in value with the question read back
// from its rows: the first choice is right, and no other choice has its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "modules/fraction/fraction_text.h"
#include "modules/fraction/simplest_form.h"
#include "modules/fraction/smallest_or_largest.h"
#include "modules/fraction/sum_of_fractions.h"

namespace {

using fraction::ChoiceProblem;

int sign_of(char c) { return c == '+' ? 1 : -1; }

// A linear fraction (p·x + q)/r as read from its text.
struct Linear {
  long p, q, r;
  bool same_value(const Linear& o) const { return p * o.r == o.p * r && q * o.r == o.q * r; }
};

// Reads "(px + q)/r" or "(px - q)/r"; fails the test when the text has
// another form.
Linear read_linear(const std::string& text) {
  int p = 0, q = 0, r = 0, used = 0;
  char sign = 0;
  const int n = std::sscanf(text.c_str(), "(%dx %c%d)/%d%n", &p, &sign, &q, &r, &used);
  EXPECT_TRUE(n == 4 && used == static_cast<int>(text.size()) && (sign == '+' || sign == '-') && q >= 0)
      << "not a linear fraction: " << text;
  return {p, sign_of(sign) * q, r};
}

TEST(SumOfFractionsChoices, OverEveryDrawTheFirstIsTheSumInLowestTermsAndNoOtherEqualsIt) {
  int draws = 0;
  int choice_4_set_apart = 0;
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      for (int c = 1; c <= 9; ++c)
        for (int d = 1; d <= 9; ++d)
          for (int signs = 0; signs < 8; ++signs) {
            ++draws;
            const ChoiceProblem problem = fraction::sum_of_fractions_problem(
                fraction::sum_of_fractions(a, b, c, d, signs % 2 + 1, signs / 2 % 2 + 1, signs / 4 + 1));
            SCOPED_TRACE(problem.lines[0].text);

            // The question as printed: (x ± a)/b ± (x ± c)/d.
            int qa = 0, qb = 0, qc = 0, qd = 0, used = 0;
            char s1 = 0, s2 = 0, s3 = 0;
            ASSERT_EQ(std::sscanf(problem.lines[0].text.c_str(), "(x %c%d)/%1d  %c  (x %c%d)/%1d expressed%n", &s1, &qa,
                                  &qb, &s2, &s3, &qc, &qd, &used),
                      7);
            ASSERT_EQ(used, static_cast<int>(problem.lines[0].text.size()));
            const long p = qd + sign_of(s2) * qb;
            const long q = sign_of(s1) * qa * qd + sign_of(s2) * sign_of(s3) * qc * qb;
            const Linear sum{p, q, static_cast<long>(qb) * qd};
            ASSERT_NE(p, 0) << "x cancels out";
            ASSERT_NE(q, 0) << "the constant cancels out";

            const Linear correct = read_linear(problem.choices[0]);
            EXPECT_TRUE(correct.same_value(sum));
            EXPECT_GT(correct.r, 0);
            EXPECT_EQ(std::gcd(std::gcd(correct.p, correct.q), correct.r), 1) << "lowest terms";
            for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(read_linear(problem.choices[i]).same_value(sum)) << i + 1;

            // Where the plain sum of the numerators over the product of the
            // denominators is the answer, choice 4 takes the constant one larger.
            const int numerators = qa + sign_of(s2) * sign_of(s3) * qc;
            if (fraction::build_fraction_text(2, numerators, qb * qd) == problem.choices[0]) {
              ++choice_4_set_apart;
              EXPECT_EQ(problem.choices[3], fraction::build_fraction_text(2, numerators + 1, qb * qd));
            }
          }
  EXPECT_EQ(draws, 52488);
  EXPECT_EQ(choice_4_set_apart, 349);
}

// (x ± k)/(x² ± m·x), (x ± a)/(x² ± b·x) and (x² - c²)/(x² ± t·x ± u) read
// from their texts as their numerator's and denominator's coefficients,
// highest power first.
using Poly = std::vector<long>;

long at(const Poly& poly, long x) {
  long v = 0;
  for (long coefficient : poly) v = v * x + coefficient;
  return v;
}

struct Rational {
  Poly numerator, denominator;
};

Rational read_choice(const std::string& text) {
  int k = 0, m = 0, used = 0;
  char s1 = 0, s2 = 0;
  EXPECT_EQ(std::sscanf(text.c_str(), "(x %c%d)/(x\xFD %c%dx)%n", &s1, &k, &s2, &m, &used), 4) << text;
  EXPECT_EQ(used, static_cast<int>(text.size())) << text;
  return {{1, sign_of(s1) * k}, {1, sign_of(s2) * m, 0}};
}

// The product of rows 8 and 9, multiplied out.
Rational read_product(const std::string& row8, const std::string& row9) {
  int a = 0, b = 0, cc = 0, t = 0, u = 0, used = 0;
  char s2 = 0, s3 = 0, st = 0, su = 0;
  EXPECT_EQ(std::sscanf(row8.c_str(), "(x %c%d)/(x\xFD %c %1dx) times%n", &s2, &a, &s3, &b, &used), 4) << row8;
  EXPECT_EQ(used, static_cast<int>(row8.size())) << row8;
  EXPECT_EQ(std::sscanf(row9.c_str(), "(x\xFD -%d)/(x\xFD %c%dx %c%d) is%n", &cc, &st, &t, &su, &u, &used), 5) << row9;
  EXPECT_EQ(used, static_cast<int>(row9.size())) << row9;
  const long sa = sign_of(s2) * a;
  const long sb = sign_of(s3) * b;
  const long tt = sign_of(st) * t;
  const long uu = sign_of(su) * u;
  // (x + sa)(x² - cc) over (x² + sb·x)(x² + tt·x + uu)
  return {{1, sa, -cc, -sa * cc}, {1, tt + sb, uu + sb * tt, sb * uu, 0}};
}

// Two rational functions of degree 5 at most in the cross products are
// equal when they agree at six points where no denominator is 0.
bool same_function(const Rational& f, const Rational& g) {
  for (long x = 11; x <= 16; ++x) {
    if (at(f.numerator, x) * at(g.denominator, x) != at(g.numerator, x) * at(f.denominator, x)) return false;
  }
  return true;
}

TEST(SimplestFormChoices, OverEveryDrawTheFirstIsTheProductAndNoOtherEqualsIt) {
  int draws = 0;
  for (int a = 1; a <= 9; ++a)
    for (int b = 2; b <= 9; ++b)
      for (int c = 1; c <= 9; ++c) {
        if (c == b || b == a || c == a) continue;  // drawn again
        for (int signs = 0; signs < 8; ++signs) {
          ++draws;
          const ChoiceProblem problem = fraction::simplest_form_problem(
              {a, b, c, signs % 2 ? -1 : 1, signs / 2 % 2 ? -1 : 1, signs / 4 ? -1 : 1});
          SCOPED_TRACE(problem.lines[1].text + " times " + problem.lines[2].text);
          const Rational product = read_product(problem.lines[1].text, problem.lines[2].text);
          EXPECT_TRUE(same_function(read_choice(problem.choices[0]), product));
          for (std::size_t i = 1; i < 4; ++i)
            EXPECT_FALSE(same_function(read_choice(problem.choices[i]), product)) << i + 1;
        }
      }
  EXPECT_EQ(draws, 3584);
}

struct Fraction {
  int n, d;
};

// The four fractions of the choice texts " n/d" (one digit each).
std::array<Fraction, 4> read_fractions(const ChoiceProblem& problem) {
  std::array<Fraction, 4> read{};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string& text = problem.choices[i];
    const bool well_formed = text.size() == 4 && text[0] == ' ' && text[2] == '/' && text[1] >= '1' && text[1] <= '9' &&
                             text[3] >= '2' && text[3] <= '9';
    EXPECT_TRUE(well_formed) << "not a fraction: " << text;
    if (well_formed) read[i] = {text[1] - '0', text[3] - '0'};
  }
  return read;
}

bool less(const Fraction& x, const Fraction& y) { return x.n * y.d < y.n * x.d; }

// Choice 1 is the smallest (or largest) of the four fractions drawn, and the
// four texts are those four.
void expect_the_extreme_first(const fraction::SmallestOrLargest& drawn) {
  const ChoiceProblem problem = fraction::smallest_or_largest_problem(drawn);
  EXPECT_EQ(problem.lines[1].text, drawn.largest ? "is the largest?" : "is the smallest?");
  const std::array<Fraction, 4> shown = read_fractions(problem);
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_TRUE(drawn.largest ? less(shown[i], shown[0]) : less(shown[0], shown[i])) << problem.choices[0];
  }
  std::array<int, 4> drawn_codes{}, shown_codes{};
  for (std::size_t i = 0; i < 4; ++i) {
    drawn_codes[i] = drawn.numerator[i] * 10 + drawn.denominator[i];
    shown_codes[i] = shown[i].n * 10 + shown[i].d;
  }
  std::sort(drawn_codes.begin(), drawn_codes.end());
  std::sort(shown_codes.begin(), shown_codes.end());
  EXPECT_EQ(drawn_codes, shown_codes);
}

TEST(SmallestOrLargestChoices, EveryFourDistinctFractionsPutTheOneAskedForFirst) {
  std::vector<Fraction> all;
  for (int n = 1; n <= 9; ++n)
    for (int d = 2; d <= 9; ++d) all.push_back({n, d});
  // The sort compares values only, so its work depends on their order
  // alone: every set of four in one order here, every order of a set below.
  int sets = 0;
  const std::size_t count = all.size();
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = i + 1; j < count; ++j)
      for (std::size_t k = j + 1; k < count; ++k)
        for (std::size_t l = k + 1; l < count; ++l) {
          fraction::SmallestOrLargest drawn{
              {all[i].n, all[j].n, all[k].n, all[l].n}, {all[i].d, all[j].d, all[k].d, all[l].d}, false};
          if (!fraction::distinct_fractions(drawn)) continue;
          ++sets;
          for (const bool largest : {false, true}) {
            drawn.largest = largest;
            expect_the_extreme_first(drawn);
          }
          if (::testing::Test::HasFailure()) return;
        }
  EXPECT_GT(sets, 0);
}

TEST(SmallestOrLargestChoices, EveryOrderOfTheDrawsGivesTheSameChoices) {
  std::array<int, 4> order = {0, 1, 2, 3};
  const std::array<Fraction, 4> fractions = {{{9, 2}, {3, 4}, {2, 9}, {1, 2}}};
  do {
    for (const bool largest : {false, true}) {
      fraction::SmallestOrLargest drawn{};
      for (std::size_t i = 0; i < 4; ++i) {
        drawn.numerator[i] = fractions[static_cast<std::size_t>(order[i])].n;
        drawn.denominator[i] = fractions[static_cast<std::size_t>(order[i])].d;
      }
      drawn.largest = largest;
      const ChoiceProblem problem = fraction::smallest_or_largest_problem(drawn);
      const std::array<std::string, 4> expected = largest ? std::array<std::string, 4>{" 9/2", " 1/2", " 3/4", " 2/9"}
                                                          : std::array<std::string, 4>{" 2/9", " 1/2", " 3/4", " 9/2"};
      EXPECT_EQ(problem.choices, expected);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(SmallestOrLargestChoices, FractionsOfTheSameHundredfoldValueAreNeverShownTogether) {
  EXPECT_FALSE(fraction::distinct_fractions({{1, 2, 1, 5}, {2, 4, 3, 6}, false}));  // 1/2 and 2/4
  EXPECT_FALSE(fraction::distinct_fractions({{1, 2, 3, 5}, {3, 5, 9, 6}, false}));  // 1/3 and 3/9
  EXPECT_TRUE(fraction::distinct_fractions({{1, 1, 2, 1}, {8, 9, 9, 7}, false}));   // 13, 11, 22 and 14
  EXPECT_EQ(fraction::hundredfold(1, 8), 13);  // 12.5 to the nearest, halves upwards
  EXPECT_EQ(fraction::hundredfold(2, 3), 67);
}

}  // namespace
