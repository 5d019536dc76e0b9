// Topic 1, "Trigonometric Functions": an angle from a shifted table value,
// and the sum of two table values; the screens, the order of the draws, and
// every shift that can be drawn.
#include "modules/trig/trig_functions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/trig/trig_topic.h"

namespace {

using testing_support::Draw;
using testing_support::expect_rows;
using trig::cosine;
using trig::sine;
using trig::tangent;
using trig_testing::filled_tables;
using trig_testing::open_topic;
using trig_testing::ten_thousandths;
using trig_testing::Text;

const Text heading{4, 5, "Trigonometric Functions"};

struct FindAngleCase {
  const char* name;
  std::vector<Draw> draws;  // after the kind
  const char* question;
  const char* answer;
};

// The shift is drawn again until it keeps d the nearest entry; the value
// moves down for n = 2 and up for n = 1.
TEST(FindAngle, ShowsTheShiftedValueAndTakesTheAngle) {
  // clang-format off
  const std::vector<FindAngleCase> cases = {
      {"the example: tan 51, no shift", {{3, 3}, {26, 11}, {87, 50}, {2, 2}, {0, 0.005f}},
       "If tan K =  1.2349, find angle K", "51"},
      {"sin 30 moved down by 0.0049", {{3, 1}, {26, 1}, {87, 29}, {2, 2}, {0, 0.49f}},
       "If sin A =  0.4951, find angle A", "30"},
      {"sin 88 towards sin 89, half their gap 0.0002", {{3, 1}, {26, 26}, {87, 87}, {2, 1},
        {0, 0.5f}, {0, 0.025f}, {0, 0.015f}},
       "If sin Z =  0.9995, find angle Z", "88"},
      {"cos 2 moved up towards cos 1, half their gap 0.0002", {{3, 2}, {26, 24}, {87, 1}, {2, 1},
        {0, 0.035f}, {0, 0.015f}},
       "If cos X =  0.9995, find angle X", "2"},
      {"cos 60 moved down, away from cos 59, by less than half their gap", {{3, 2}, {26, 5}, {87, 59}, {2, 2},
        {0, 0.99f}, {0, 0.5f}},
       "If cos E =  0.4950, find angle E", "60"},
  };
  // clang-format on
  for (const FindAngleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto h = open_topic(1);
    h->random.script({{2, 1}});
    h->random.script(c.draws);
    h->keys().type(c.answer).enter();
    h->run();
    expect_rows(*h, 1, 10, {heading, {7, 1, c.question}, {8, 1, "to the nearest degree."}});
    EXPECT_EQ(h->at(11, 1, 24),
              "Enter your answer:  [" + std::string(c.answer).append(2 - std::string(c.answer).size(), ' ') + "]");
    EXPECT_EQ(h->shown().cell(11, h->L + 1).fg, h->block.prompt_color);
    testing_support::expect_correct_verdict(*h);
    EXPECT_TRUE(h->random.done());
  }
}

TEST(SumOfValues, ShowsTheSumAndItsAnswerToTwoDecimals) {
  auto h = open_topic(1);
  // clang-format off
  h->random.script({
      {2, 2}, {3, 1}, {3, 2}, {87, 29}, {87, 44},  // sin 30 + cos 45 = 1.2071
      {2, 2}, {3, 1}, {3, 3}, {87, 15}, {87, 32},  // sin 16 + tan 33 = 0.925
  });
  // clang-format on
  h->keys().type("1.2").enter().check([&](const platform::Screen&) {
    expect_rows(*h, 1, 10,
                {heading,
                 {7, 1, "What is the numerical value of"},
                 {8, 1, "sin 30 + cos 45 to two decimal"},
                 {9, 1, "positions?"}});
    EXPECT_EQ(h->at(11, 1, 28), "Enter your answer:  [1.2   ]");
    testing_support::expect_wrong_verdict(*h, "  1.21");
  });
  h->keys().enter().type("0.92").enter();
  h->run();
  expect_rows(*h, 8, 8, {{8, 1, "sin 16 + tan 33 to two decimal"}});
  testing_support::expect_correct_verdict(*h);
  EXPECT_TRUE(h->random.done());
}

struct Sum {
  int f1, d1, f2, d2;
  float answer;
};

// Taken to two decimals in single precision: a sum that ends in exactly 5
// ten-thousandths goes up or down as single precision has it.
TEST(SumOfValues, AnswersInSinglePrecision) {
  const std::vector<Sum> sums = {
      {sine, 30, cosine, 45, 1.21f},      {sine, 16, tangent, 33, 0.92f},  {sine, 4, tangent, 24, 0.52f},
      {tangent, 88, tangent, 88, 57.27f}, {cosine, 88, cosine, 88, 0.07f},
  };
  for (const Sum& s : sums) {
    EXPECT_EQ(trig::sum_answer(filled_tables(), s.f1, s.d1, s.f2, s.d2), s.answer)
        << s.f1 << " " << s.d1 << " + " << s.f2 << " " << s.d2;
  }
}

// Over every sum that can be asked: the answer is the exact sum of the two
// entries to the nearest hundredth; only exact halves may go either way.
TEST(SumOfValues, EverySumIsTheNearestHundredthOfTheExactSum) {
  int halves = 0;
  for (int f1 = sine; f1 <= tangent; ++f1) {
    for (int d1 = 2; d1 <= 88; ++d1) {
      for (int f2 = sine; f2 <= tangent; ++f2) {
        for (int d2 = 2; d2 <= 88; ++d2) {
          const long exact =
              ten_thousandths(filled_tables().value(f1, d1)) + ten_thousandths(filled_tables().value(f2, d2));
          const long answer = std::lround(static_cast<double>(trig::sum_answer(filled_tables(), f1, d1, f2, d2)) * 100);
          const long twice_off = std::labs(2 * (answer * 100 - exact));
          if (twice_off == 100) {
            ++halves;
          } else {
            ASSERT_LT(twice_off, 100) << f1 << " " << d1 << " + " << f2 << " " << d2;
          }
        }
      }
    }
  }
  EXPECT_GT(halves, 0);
}

// Over every sum that can be asked: the exact answer is the calculator's sum
// to the nearest hundredth, and of the answers of two decimals around them
// exactly it and the sum of the entries are judged right. One sum in two
// hundred has two right answers.
TEST(SumOfValues, EverySumTakesTheTablesAndTheExactSum) {
  int sums = 0;
  int two_answers = 0;
  for (int f1 = sine; f1 <= tangent; ++f1) {
    for (int d1 = 2; d1 <= 88; ++d1) {
      for (int f2 = sine; f2 <= tangent; ++f2) {
        for (int d2 = 2; d2 <= 88; ++d2) {
          ++sums;
          SCOPED_TRACE(trig::function_name(f1) + " " + std::to_string(d1) + " + " + trig::function_name(f2) + " " +
                       std::to_string(d2));
          const trig::TrigAnswer a = trig::TrigAnswer::decimal(trig::sum_answer(filled_tables(), f1, d1, f2, d2),
                                                               trig::exact_sum_answer(filled_tables(), f1, d1, f2, d2));
          const long double exact = trig_testing::calculator(f1, d1) + trig_testing::calculator(f2, d2);
          ASSERT_GT(trig_testing::off_half(exact), 1e-5L);
          ASSERT_EQ(trig_testing::hundredths(a.exact_value), trig_testing::calculator_hundredths(exact));
          ASSERT_TRUE(trig_testing::accepts_exactly_its_two_values(a));
          if (a.exact_value != a.correct_value) ++two_answers;
        }
      }
    }
  }
  EXPECT_EQ(sums, 68121);
  EXPECT_EQ(two_answers, 328);
}

TEST(FindAngleShift, EveryFractionGivesOneOfTheHundredShifts) {
  for (int k = 0; k < 100; ++k) {
    EXPECT_EQ(trig::shift_of((static_cast<float>(k) + 0.5f) / 100.0f), static_cast<float>(k) / 10000.0f) << k;
  }
  EXPECT_EQ(trig::shift_of(0.0f), 0.0f);
  EXPECT_EQ(trig::shift_of(0.99999994f), 0.0099f);
}

// Over all 522 angles, functions and neighbours that can be drawn, and every
// shift that is accepted: the value shown is strictly nearest to the entry of
// d, compared in whole ten-thousandths with every entry of the table. A shift
// of 0 is always accepted. The bound is half the gap to the neighbour e
// everywhere but for the cosine with n = 1, where the value moves towards
// the nearer entry of d - 1.
TEST(FindAngleShift, EveryAcceptedShiftKeepsTheAngleStrictlyNearest) {
  int cases = 0;
  for (int f = sine; f <= tangent; ++f) {
    const int last = f == tangent ? 89 : 90;
    for (int d = 2; d <= 88; ++d) {
      for (int n = 1; n <= 2; ++n) {
        ++cases;
        SCOPED_TRACE(trig::function_name(f) + " " + std::to_string(d) + ", n " + std::to_string(n));
        const float v = filled_tables().value(f, d);
        const int e = n == 2 ? d - 1 : d + 1;
        const float bound = trig::shift_bound(filled_tables(), f, d, n);
        if (f == cosine && n == 1) {
          EXPECT_EQ(bound, trig::half_gap(v, filled_tables().value(f, d - 1)));
        } else {
          EXPECT_EQ(bound, trig::half_gap(v, filled_tables().value(f, e)));
        }
        ASSERT_GT(bound, 0.0f);
        for (int k = 0; k < 100; ++k) {
          const float s = static_cast<float>(k) / 10000.0f;
          if (!(s < bound)) continue;
          const long w = ten_thousandths(trig::shown_value(v, n, s));
          const long to_d = std::labs(w - ten_thousandths(v));
          for (int j = 1; j <= last; ++j) {
            if (j == d) continue;
            ASSERT_LT(to_d, std::labs(w - ten_thousandths(filled_tables().value(f, j))))
                << "shift " << k << ", entry " << j;
          }
        }
      }
    }
  }
  EXPECT_EQ(cases, 522);
}

}  // namespace
