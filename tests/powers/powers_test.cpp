// The quotient and the product of two powers: the draws with their redraws,
// the question rows, and the answers over every possible draw, each read
// back from its text.
#include "modules/powers/powers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <utility>

#include "platform/cp437.h"
#include "tests/support/recording_context.h"

namespace {

using testing_support::cp;

// The problems drawn and printed on a screen of their own.
struct Powers : ::testing::Test {
  testing_support::RecordingContext h;

  std::string row_from(int row, int col) const {
    std::string text = h.row(row).substr(static_cast<std::size_t>(h.L + col - 1));
    text.erase(text.find_last_not_of(' ') + 1);
    return platform::cp437_to_utf8(text);
  }
  std::string utf8(const std::string& cp437) const { return platform::cp437_to_utf8(cp437); }
};

TEST_F(Powers, AQuotientRedrawsTheCoefficientsAndTheExponentsThenAsks) {
  // clang-format off
  h.random.script({
      {9, 2}, {9, 2},    // 4 divided by 2: the difference equals the quotient, drawn again
      {9, 3}, {9, 6},    // 18 divided by 3
      {8, 5}, {20, 3},   // exponents 3 and 5: the first is not the smaller, drawn again
      {8, 2}, {20, 4},   // 4 - 2 is the whole part of 4 / 2: drawn again
      {8, 5}, {20, 12},  // n = 12 divided by n = 5
  });
  // clang-format on
  const auto choices = powers::quotient_of_powers(h);
  EXPECT_TRUE(h.random.done());
  EXPECT_EQ(row_from(7, 0), "      18xⁿ (n = 12) divided by");
  EXPECT_EQ(row_from(8, 0), "      3xⁿ (n = 5) is equal to");
  EXPECT_EQ(utf8(choices[0]), "  6xⁿ  (n = 7)");
  EXPECT_EQ(utf8(choices[1]), " 15xⁿ  (n = 7)");
  EXPECT_EQ(utf8(choices[2]), "  6xⁿ  (n = 2)");
  EXPECT_EQ(utf8(choices[3]), " 15xⁿ  (n = 2)");
}

TEST_F(Powers, AProductRedrawsTwoTwosThenAsks) {
  // clang-format off
  h.random.script({
      {9, 2}, {9, 2},   // 2 times 2: the sum equals the product, drawn again
      {9, 7}, {9, 3},   // 3 times 7
      {8, 2}, {12, 2},  // n = 2 and n = 2, drawn again
      {8, 4}, {12, 11},
  });
  // clang-format on
  const auto choices = powers::product_of_powers(h);
  EXPECT_TRUE(h.random.done());
  EXPECT_EQ(row_from(7, 0), "      3xⁿ (n = 11) multiplied by");
  EXPECT_EQ(row_from(8, 0), "      7xⁿ (n = 4) is equal to");
  EXPECT_EQ(utf8(choices[0]), " 21xⁿ  (n = 15)");
  EXPECT_EQ(utf8(choices[1]), " 10xⁿ  (n = 15)");
  EXPECT_EQ(utf8(choices[2]), " 21xⁿ  (n = 44)");
  EXPECT_EQ(utf8(choices[3]), " 10xⁿ  (n = 44)");
}

// The monomial an answer text stands for: its coefficient and exponent, read
// from the text; nothing when the text is not laid out as an answer
// ("(n =" in column 7, a coefficient below 10 after two blanks).
std::optional<std::pair<int, int>> monomial(const std::string& text) {
  const std::string power = cp("xⁿ  (n =");
  const std::size_t x = text.find(power);
  if (x != 3 || text.back() != ')') return std::nullopt;
  auto read = [](std::string_view digits) -> std::optional<int> {
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    int v = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return v;
  };
  const auto coefficient = read(std::string_view(text).substr(0, x));
  const auto exponent = read(std::string_view(text).substr(x + power.size(), text.size() - x - power.size() - 1));
  if (!coefficient || !exponent) return std::nullopt;
  return std::pair{*coefficient, *exponent};
}

// Every draw the generators let through: the answer is the monomial the
// question's operation gives, and every other choice is another monomial.
template <typename Choices>
void check_every_draw(int most_m2, bool quotient, Choices choices) {
  int problems = 0;
  for (int a = 1; a <= 9; ++a) {
    for (int k = 1; k <= 9; ++k) {
      const int c = quotient ? k * a : k;
      if (quotient ? c / a == c - a : (a == 2 && c == 2)) continue;
      for (int m1 = 1; m1 <= 8; ++m1) {
        for (int m2 = 1; m2 <= most_m2; ++m2) {
          if (quotient ? !(m1 < m2 && m2 - m1 != m2 / m1) : (m1 == 2 && m2 == 2)) continue;
          ++problems;
          const std::pair right = quotient ? std::pair{c / a, m2 - m1} : std::pair{a * c, m1 + m2};
          const drillkit::ChoiceTexts texts = choices(a, c, m1, m2);
          for (std::size_t i = 0; i < 4; ++i) {
            const auto read = monomial(texts[i]);
            ASSERT_TRUE(read) << platform::cp437_to_utf8(texts[i]);
            if (i == 0) {
              EXPECT_EQ(*read, right) << a << " " << c << " " << m1 << " " << m2;
            } else {
              EXPECT_NE(*read, right) << "choice " << i + 1 << ": " << a << " " << c << " " << m1 << " " << m2;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(problems, 0);
}

TEST(PowerChoices, EveryQuotientHasOneRightAnswerAmongItsChoices) {
  check_every_draw(20, true, powers::quotient_choices);
}

TEST(PowerChoices, EveryProductHasOneRightAnswerAmongItsChoices) {
  check_every_draw(12, false, powers::product_choices);
}

TEST(PowerChoices, AZeroDifferenceShowsAsZero) {
  EXPECT_EQ(platform::cp437_to_utf8(powers::quotient_choices(5, 5, 1, 3)[1]), "  0xⁿ  (n = 2)");
}

}  // namespace
