// Topic 7, "Inequalities and Sets": the six kinds forced through their draws
// and read row by row (the relation reversed by a negative coefficient, the
// blank before a negative right-hand side, the boundary lowered before the
// right-hand side is worked out, values drawn after their slots, the list
// moved left for the longest named set), then every inequality choice over
// every draw judged against the inequality the screen shows, and the set
// choices over many seeded draws.
#include "modules/intro/inequalities_and_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drillkit/random.h"
#include "tests/intro/intro_topic.h"

namespace {

using intro_testing::expect_choice_question;
using intro_testing::open_topic;
using intro_testing::Text;
using testing_support::Draw;

const Text heading{4, 5, "Inequalities and Sets"};

std::vector<Text> with_choices(std::vector<Text> texts, int col, const std::vector<std::string>& in_slots) {
  for (int slot = 1; slot <= 4; ++slot) {
    texts.push_back({10 + slot, col, std::to_string(slot) + ")  " + in_slots[static_cast<std::size_t>(slot - 1)]});
  }
  return texts;
}

struct ProblemCase {
  const char* name;
  std::vector<Draw> draws;
  std::vector<Text> question;  // below the heading
  int col;                     // of the choices
  std::vector<std::string> in_slots;
  int correct_slot;
};

void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.name; }

class InequalitiesProblem : public ::testing::TestWithParam<ProblemCase> {};

// Each problem answered with the slot after the correct one: the verdict
// names the correct slot.
TEST_P(InequalitiesProblem, ShowsTheQuestionAndItsChoicesInTheirSlots) {
  const ProblemCase& c = GetParam();
  auto h = open_topic(7);
  h->random.script(c.draws);
  h->keys().type(std::to_string(c.correct_slot % 4 + 1)).enter();
  h->run();
  std::vector<Text> texts = {heading};
  texts.insert(texts.end(), c.question.begin(), c.question.end());
  expect_choice_question(*h, with_choices(texts, c.col, c.in_slots));
  intro_testing::expect_wrong_choice_verdict(*h, c.correct_slot);
  EXPECT_TRUE(h->random.done());
}

// Draws of the inequality kinds: the kind, then a, b - 1, c - 3, s (2 is
// minus), r, then the kind's own.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, InequalitiesProblem,
    ::testing::Values(
        ProblemCase{"member_below_the_boundary",
                    {{6, 1}, {9, 3}, {8, 1}, {6, 1}, {2, 1}, {4, 1}, {2, 1},
                     {4, 3}, {10, 4},                      // the correct member in slot 3, t = 3
                     {4, 1}, {4, 3}, {4, 4}, {4, 2}},
                    {{7, 1, "A member of the solution set of"}, {8, 1, "3x + 4 < 10 is"}},
                    8, {"  3", "  5", " -2", "  4"}, 3},
        // -2x - 8 < -26: x > 9, the correct member up to 10 beyond it.
        ProblemCase{"member_of_a_reversed_relation",
                    {{6, 1}, {9, 2}, {8, 8}, {6, 5}, {2, 2}, {4, 1}, {2, 2},
                     {4, 1}, {10, 10},
                     {4, 1}, {4, 2}, {4, 4}, {4, 3}},
                    {{7, 1, "A member of the solution set of"}, {8, 1, "-2x - 8 < -26 is"}},
                    8, {" 19", " -9", "  6", "  7"}, 1},
        // Kind 2 negates a when its draw is 1: -3x - 5 ≥ -11 gives x ≤ 2;
        // the wrong boundary b - c = -3.
        ProblemCase{"solved_form_of_a_negative_coefficient",
                    {{6, 2}, {9, 3}, {8, 1}, {6, 2}, {2, 2}, {4, 4}, {2, 1},
                     {2, 1}, {4, 2}, {4, 4}, {4, 1}, {4, 3}},
                    {{7, 7, "If -3x - 5 ≥ -11 then"}},
                    8, {"x ≤-3", "x ≤ 2", "x ≥-3", "x ≥ 2"}, 2},
        // Kind 3 keeps a for the draw 1; the wrong boundary b + c = 13.
        ProblemCase{"set_builder_form",
                    {{6, 3}, {9, 5}, {8, 3}, {6, 6}, {2, 1}, {4, 3}, {2, 1},
                     {2, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
                    {{7, 7, "The solution set for"}, {8, 7, "5x + 9 > 29 is"}},
                    8, {"{x|x > 4}", "{x|x < 4}", "{x|x > 13}", "{x|x < 13}"}, 1},
        // p, f1, f2 first; b = a = 2 is lowered to 1 before d = 2·1 + 4.
        ProblemCase{"replacement_set_of_some_solutions",
                    {{6, 4}, {2, 1}, {6, 3}, {6, 1}, {9, 2}, {8, 1}, {6, 1}, {2, 1}, {4, 2},
                     {4, 2}, {4, 1}, {4, 4}, {4, 3}},
                    {{7, 1, "If the replacement set for x is"}, {8, 1, "{-2,-1, 0, 1, 2 } then the"},
                     {9, 1, "solution set for 2x + 4 ≤ 6 is"}},
                    8, {"{ 2 }", "{-2,-1, 0, 1 }", "{-1, 1 }", "{}"}, 2},
        // Every value solves: {} and u1 alone among the distractors, and two
        // neighbouring values drawn once the slot of choice 3 is taken.
        ProblemCase{"replacement_set_of_only_solutions",
                    {{6, 4}, {2, 2}, {6, 6}, {6, 1}, {9, 3}, {8, 8}, {6, 2}, {2, 2}, {4, 1},
                     {4, 4}, {4, 3}, {4, 2}, {4, 4}, {4, 1}},
                    {{7, 1, "If the replacement set for x is"}, {8, 1, "{-5,-3,-1, 1, 3 } then the"},
                     {9, 1, "solution set for 3x - 5 < 22 is"}},
                    8, {"{-5 }", "{ 1, 3 }", "{}", "{-5,-3,-1, 1, 3 }"}, 4},
        // No drawn digit is in A: the empty set is the subset. The named set
        // is drawn after its slot; the irrational numbers move the list left.
        ProblemCase{"subset_that_is_empty",
                    {{6, 5}, {10, 4}, {10, 8}, {10, 1}, {10, 6},            // A = {3, 7, 0, 5}
                     {3, 2}, {10, 2}, {10, 3},                              // 1 and 2 dropped
                     {4, 2}, {10, 4}, {10, 10}, {10, 10}, {10, 9},          // {9, 8}
                     {4, 2}, {4, 2}, {4, 4},                                // outside A at 2 and 4
                     {10, 8}, {10, 2}, {10, 8}, {10, 1}, {10, 1}, {10, 7},  // {7, 1, 0, 6}
                     {4, 3}, {4, 1}, {4, 3}, {4, 4}, {4, 4}, {4, 2}},
                    {{7, 1, "If set A={3, 7, 0, 5}, which is"}, {8, 1, "a subset of A?"}},
                    6, {"{9, 8}", "{7, 1, 0, 6}", "{}", "set of irrational numbers"}, 3},
        ProblemCase{"subset_of_two_digits",
                    {{6, 5}, {10, 2}, {10, 3}, {10, 4}, {10, 5},            // A = {1, 2, 3, 4}
                     {3, 3}, {10, 2}, {10, 2}, {10, 9}, {10, 5},            // 1, 8 dropped, 4
                     {4, 1}, {10, 1},                                       // {0}
                     {4, 1}, {4, 3}, {10, 6}, {10, 3}, {10, 7}, {10, 4},    // {5, 2, 6, 3}
                     {4, 1}, {4, 2}, {4, 3}, {4, 2}, {4, 4}},
                    {{7, 1, "If set A={1, 2, 3, 4}, which is"}, {8, 1, "a subset of A?"}},
                    8, {"{1, 4}", "{0}", "set of real numbers", "{5, 2, 6, 3}"}, 1},
        // The second subset is built anew while it reads as the first; the
        // places of the non-subset are put in order and m3 drawn again
        // until it reaches the first of them.
        ProblemCase{"not_a_subset",
                    {{6, 6}, {10, 4}, {10, 8}, {10, 1}, {10, 6},            // A = {3, 7, 0, 5}
                     {3, 2}, {10, 5}, {10, 4}, {10, 4}, {10, 1},            // {3, 0}
                     {3, 2}, {10, 4}, {10, 1},                              // {3, 0} again
                     {3, 1}, {10, 8},                                       // {7}
                     {4, 4}, {4, 2}, {4, 1}, {4, 2},                        // places 2 and 4, m3 = 2
                     {10, 6}, {10, 4}, {10, 10},                            // {5, 9}
                     {4, 2}, {4, 4}, {4, 1}, {2, 2}, {4, 3}},
                    {{7, 1, "If set A={3, 7, 0, 5}, which is"}, {8, 1, "not a subset of A?"}},
                    8, {"{}", "{5, 9}", "{3, 0}", "{7}"}, 2}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST(InequalitiesProblem, TheCorrectSlotIsRight) {
  auto h = open_topic(7);
  h->random.script({{6, 3}, {9, 5}, {8, 3}, {6, 6}, {2, 1}, {4, 3}, {2, 1}, {2, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4}});
  h->keys().type("1").enter();
  h->run();
  intro_testing::expect_correct_verdict(*h);
}

// ---- Every inequality the screen can show, read back from its text.

// a·x + sc r d as read from "-3x - 5 ≥ -11 is".
struct ShownInequality {
  long a = 0;
  long sc = 0;
  int r = 0;
  long d = 0;
};

int relation_of(char ch) {
  switch (ch) {
    case '<':
      return 1;
    case '\xF3':
      return 2;
    case '>':
      return 3;
    case '\xF2':
      return 4;
    default:
      ADD_FAILURE() << "no relation: " << ch;
      return 0;
  }
}

bool holds(long u, int r, long v) { return r == 1 ? u < v : r == 2 ? u <= v : r == 3 ? u > v : u >= v; }

ShownInequality read_inequality(const std::string& line, const std::string& closing) {
  ShownInequality q;
  std::size_t i = 0;
  const auto number = [&] {
    while (line[i] == ' ') ++i;
    std::size_t used = 0;
    const long v = std::stol(line.substr(i), &used);
    i += used;
    return v;
  };
  q.a = number();
  EXPECT_EQ(line.substr(i, 2), "x ");
  i += 2;
  const long sign = line[i++] == '-' ? -1 : 1;
  q.sc = sign * number();
  EXPECT_EQ(line.substr(i, 1), " ");
  q.r = relation_of(line[i + 1]);
  EXPECT_EQ(line.substr(i + 2, 1), " ") << "a blank after the relation";
  i += 2;
  q.d = number();
  EXPECT_EQ(line.substr(i), " " + closing);
  return q;
}

// "x ≤-3" read back: the relation and the value.
std::pair<int, long> read_relation(const std::string& text) {
  EXPECT_EQ(text.substr(0, 2), "x ");
  return {relation_of(text[2]), std::stol(text.substr(3))};
}

// The four values of kind 1 over every draw: only the correct one solves
// the inequality shown, all differ, and each fits three columns; the correct
// one lies at most ten beyond the boundary.
TEST(InequalityChoices, ExactlyOneMemberSolvesTheShownInequality) {
  int farthest = 0;
  for (int a = -9; a <= 9; ++a) {
    if (a == 0) continue;
    for (int b = 2; b <= 9; ++b) {
      for (int c = 4; c <= 9; ++c) {
        for (const int s : {1, -1}) {
          for (int r = 1; r <= 4; ++r) {
            if (::testing::Test::HasFailure()) return;  // the first faulty draw is enough
            const intro::Inequality q{a, b, c, s, r};
            const std::string line = intro::inequality_line(q, "is");
            SCOPED_TRACE(platform::cp437_to_utf8(line));
            const ShownInequality shown = read_inequality(line, "is");
            EXPECT_EQ(shown.a, a);
            for (int t = 0; t <= 9; ++t) {
              std::set<int> values;
              for (int i = 1; i <= 4; ++i) {
                const int v = intro::member_choice(i, q.solved_relation(), b, i == 1 ? t : 0);
                values.insert(v);
                EXPECT_EQ(holds(shown.a * v + shown.sc, shown.r, shown.d), i == 1) << "choice " << i << ": " << v;
                EXPECT_EQ(drillkit::in_columns(v, 3).size(), 3u);
                if (i == 1) farthest = std::max(farthest, std::abs(v - b));
              }
              EXPECT_EQ(values.size(), 4u);
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(farthest, 10);
}

// The relation texts of kinds 2 and 3 over every draw: only the first has
// the solutions of the shown inequality (checked at every whole and half
// number from -40 to 40), and the four differ.
TEST(InequalityChoices, ExactlyOneSolvedFormHasTheSolutionsOfTheShownInequality) {
  for (int a = -9; a <= 9; ++a) {
    if (a == 0) continue;
    for (int b = 2; b <= 9; ++b) {
      for (int c = 4; c <= 9; ++c) {
        for (const int s : {1, -1}) {
          for (int r = 1; r <= 4; ++r) {
            if (::testing::Test::HasFailure()) return;
            const intro::Inequality q{a, b, c, s, r};
            const std::string line = intro::inequality_line(q, "then");
            SCOPED_TRACE(platform::cp437_to_utf8(line));
            const ShownInequality shown = read_inequality(line, "then");
            for (const int w : {b + c, b - c}) {
              const drillkit::ChoiceTexts texts = intro::solved_form_choices(q.solved_relation(), b, w);
              EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 4u);
              for (int i = 1; i <= 4; ++i) {
                const auto [relation, value] = read_relation(texts[static_cast<std::size_t>(i - 1)]);
                bool same = true;
                for (long x2 = -80; x2 <= 80; ++x2) {  // twice x
                  same = same &&
                         holds(shown.a * x2 + 2 * shown.sc, shown.r, 2 * shown.d) == holds(x2, relation, 2 * value);
                }
                EXPECT_EQ(same, i == 1) << platform::cp437_to_utf8(texts[static_cast<std::size_t>(i - 1)]);
              }
            }
          }
        }
      }
    }
  }
}

// "{-2,-1, 0 }" or "{}" read back as its values.
std::vector<long> read_values(const std::string& text) {
  EXPECT_EQ(text.front(), '{');
  EXPECT_EQ(text.back(), '}');
  std::vector<long> values;
  std::string inner = text.substr(1, text.size() - 2);
  if (inner.empty()) return values;
  EXPECT_EQ(inner.back(), ' ');
  std::size_t i = 0;
  for (;;) {
    std::size_t used = 0;
    values.push_back(std::stol(inner.substr(i), &used));
    i += used;
    if (inner[i] == ' ') break;
    EXPECT_EQ(inner[i], ',');
    ++i;
  }
  EXPECT_EQ(i + 1, inner.size());
  return values;
}

// Kind 4 over every draw: the correct choice holds exactly the shown values
// that solve the shown inequality, no other choice does, the four differ,
// and every row stays within 40 columns.
TEST(ReplacementChoices, ExactlyOneChoiceIsTheSolutionSetOverEveryDraw) {
  int all_solve = 0, none_solves = 0;
  for (int p = 1; p <= 2; ++p) {
    // The draws f1 and f2 count only through u1 = f2 - f1: one pair for
    // each u1 from -5 to 5.
    for (int u1 = -5; u1 <= 5; ++u1) {
      const intro::Replacements u = intro::replacement_values(u1 < 0 ? 1 - u1 : 1, u1 > 0 ? 1 + u1 : 1, p);
      ASSERT_EQ(u[0], u1);
      ASSERT_EQ(u[4], u1 + 4 * p);
      const std::string set_row = intro::replacement_set_text(u);
      const std::vector<long> shown_u = read_values(set_row);
      ASSERT_EQ(shown_u.size(), 5u);
      for (int a = 1; a <= 9; ++a) {
        for (int b0 = 2; b0 <= 9; ++b0) {
          const int b = b0 == a ? b0 - 1 : b0;
          for (int c = 4; c <= 9; ++c) {
            for (const int s : {1, -1}) {
              for (int r = 1; r <= 4; ++r) {
                if (::testing::Test::HasFailure()) return;
                const intro::Inequality q{a, b, c, s, r};
                const std::string line = "solution set for " + intro::inequality_line(q, "is");
                SCOPED_TRACE(platform::cp437_to_utf8(set_row + " " + line));
                EXPECT_LE(set_row.size() + 9, 40u);
                EXPECT_LE(line.size(), 40u);
                const ShownInequality shown = read_inequality(line.substr(17), "is");
                std::vector<long> solutions;
                for (const long v : shown_u) {
                  if (holds(shown.a * v + shown.sc, shown.r, shown.d)) solutions.push_back(v);
                }
                const intro::SplitReplacements split = intro::split_replacements(u, r, b);
                all_solve += solutions.size() == 5;
                none_solves += solutions.empty();
                // The pick of neighbours matters only when every value solves.
                const int picks = split.others.empty() ? 4 : 1;
                for (int pick = 1; pick <= picks; ++pick) {
                  std::set<std::string> texts;
                  for (int i = 1; i <= 4; ++i) {
                    const std::string text = "{" + intro::replacement_choice(i, split, u, pick) + "}";
                    texts.insert(text);
                    EXPECT_LE(text.size() + 12, 40u);
                    EXPECT_EQ(read_values(text) == solutions, i == 1) << text;
                  }
                  EXPECT_EQ(texts.size(), 4u);
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(all_solve, 0);
  EXPECT_GT(none_solves, 0);
}

TEST(ReplacementChoices, WhenNoValueSolvesTheDistractorsAreAllFiveAndTheOddAndEvenPlaces) {
  const intro::Replacements u = intro::replacement_values(6, 1, 1);  // -5 to -1
  const intro::SplitReplacements split = intro::split_replacements(u, 3, 2);
  std::vector<std::string> texts;
  for (int i = 1; i <= 4; ++i) texts.push_back(intro::replacement_choice(i, split, u, 1));
  EXPECT_EQ(texts, (std::vector<std::string>{"", "-5,-4,-3,-2,-1 ", "-5,-3,-1 ", "-4,-2 "}));
}

// ---- The sets of kinds 5 and 6 over many seeded draws.

bool is_subset(const intro::Digits& set, const intro::Digits& of) {
  return std::all_of(set.begin(), set.end(), [&](int x) { return std::find(of.begin(), of.end(), x) != of.end(); });
}

void expect_different_digits(const intro::Digits& set) {
  EXPECT_EQ(std::set<int>(set.begin(), set.end()).size(), set.size()) << intro::set_text(set);
  for (const int x : set) {
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 9);
  }
}

TEST(SetChoices, OnlyTheCorrectChoiceIsASubsetOrNotASubsetOfA) {
  drillkit::SeededRandom random(7);
  const intro::Draw draw = [&random](int n) { return random.random_int(n); };
  int empty_subsets = 0;
  for (int run = 0; run < 20000 && !::testing::Test::HasFailure(); ++run) {
    const intro::Digits a = intro::draw_set_a(draw);
    ASSERT_EQ(a.size(), 4u);
    expect_different_digits(a);

    // Kind 5: the correct choice is a subset, the two other sets are not.
    const intro::Digits some = intro::draw_some_of(draw, a);
    const intro::Digits disjoint = intro::draw_disjoint(draw, a);
    const intro::Digits mixed = intro::draw_mixed(draw, a);
    for (const intro::Digits* set : {&some, &disjoint, &mixed}) expect_different_digits(*set);
    EXPECT_LE(some.size(), 3u);
    EXPECT_TRUE(is_subset(some, a));
    empty_subsets += some.empty();
    EXPECT_FALSE(disjoint.empty());
    for (const int x : disjoint) EXPECT_FALSE(is_subset({x}, a));
    ASSERT_EQ(mixed.size(), 4u);
    EXPECT_EQ(std::count_if(mixed.begin(), mixed.end(), [&](int x) { return is_subset({x}, a); }), 2);

    // Kind 6: the correct choice is the only one that is not a subset.
    const intro::Digits first = intro::draw_subset(draw, a);
    const intro::Digits outside = intro::draw_non_subset(draw, a);
    for (const intro::Digits* set : {&first, &outside}) expect_different_digits(*set);
    EXPECT_GE(first.size(), 1u);
    EXPECT_LE(first.size(), 3u);
    EXPECT_TRUE(is_subset(first, a));
    EXPECT_FALSE(is_subset(outside, a));
    EXPECT_LE(outside.size(), 4u);
  }
  EXPECT_GT(empty_subsets, 0);
}

TEST(SetChoices, SetTexts) {
  EXPECT_EQ(intro::set_text({3, 7, 0, 5}), "{3, 7, 0, 5}");
  EXPECT_EQ(intro::set_text({9}), "{9}");
  EXPECT_EQ(intro::set_text({}), "{}");
}

}  // namespace
