// The problems taken from a topic on the paper platform: what of the screen
// is kept (the question rows as drawn) and what is furniture (titles,
// prompts, the field, key labels), the answer read from the verdict, the
// seed, and the topics that cannot be printed.
#include "worksheet/problem_collector.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "modules/drill_modules.h"
#include "tests/drillkit/toy_module.h"

namespace {

using worksheet::collect_problems;
using worksheet::row_utf8;
using worksheet::SheetProblem;

constexpr int L = 20;  // the paper block's margin

std::string row(const SheetProblem& p, int r) { return row_utf8(p.rows[static_cast<std::size_t>(r - 1)]); }
std::string indented(const std::string& text, int col) {
  return std::string(static_cast<std::size_t>(L + col - 1), ' ') + text;
}

void draw_with_furniture(drillkit::TopicContext& d, const char* question) {
  d.heading(4, 12, "Toy Heading");
  d.print_at(7, 0, question);
}

TEST(ProblemCollector, KeepsTheQuestionAndDropsTitlesPromptsFieldAndKeyLabels) {
  testing_support::ToyModule toy;
  toy.typed->draw = [](drillkit::TopicContext& d) {
    draw_with_furniture(d, "How much?");
    d.print_at(16, 3, "(in dollars)");  // below the field: part of the question
    return drillkit::Question::whole(1234, 6, 1);
  };
  const std::vector<SheetProblem> sheet = collect_problems(*toy.module, 2, 3, 5);
  ASSERT_EQ(sheet.size(), 3u);
  const SheetProblem& p = sheet[0];
  for (int r = 1; r <= platform::screen_rows; ++r) {
    std::string expected;
    if (r == 7) expected = indented("How much?", 0);
    if (r == 16) expected = indented("(in dollars)", 3);
    EXPECT_EQ(row(p, r), expected) << "row " << r;  // no heading, prompt, brackets, "Esc-End"
  }
  // The field and its brackets: "[" at L + 24, six places, "]".
  EXPECT_EQ(p.blank, (worksheet::AnswerBlank{14, L + 24, L + 24 + 7}));
  EXPECT_EQ(p.first_row(), 7);
  EXPECT_EQ(p.last_row(), 16);
  EXPECT_EQ(p.answer, "1234");
}

TEST(ProblemCollector, AChoiceHasNoBlankAndItsKeyIsTheCorrectSlot) {
  testing_support::ToyModule toy;
  toy.choices->draw = [](drillkit::TopicContext& d) {
    draw_with_furniture(d, "Which one?");
    for (int i = 1; i <= 4; ++i) d.print_at(10 + i, 7, std::to_string(i) + ")");
    return drillkit::Question::choice(d.random_int(4));
  };
  const std::vector<SheetProblem> sheet = collect_problems(*toy.module, 1, 40, 9);
  ASSERT_EQ(sheet.size(), 40u);
  std::set<std::string> keys;
  for (const SheetProblem& p : sheet) {
    EXPECT_FALSE(p.blank);
    EXPECT_EQ(row(p, 17), "");  // "Enter an answer (1-4):" and its field
    EXPECT_EQ(p.first_row(), 7);
    EXPECT_EQ(p.last_row(), 14);
    keys.insert(p.answer);
  }
  EXPECT_EQ(keys, (std::set<std::string>{"1", "2", "3", "4"}));
}

TEST(ProblemCollector, AFigureBesideTheAnswerFieldStaysAsDrawn) {
  // The right triangles put their prompt and field on row 8, beside the figure.
  const suite::DrillModule* trig = suite::find_drill_module("trig-drills");
  ASSERT_TRUE(trig);
  const auto module = trig->make();
  const std::vector<SheetProblem> sheet = collect_problems(*module, 2, 1, 3);
  ASSERT_EQ(sheet.size(), 1u);
  const SheetProblem& p = sheet[0];
  ASSERT_TRUE(p.blank);
  EXPECT_EQ(p.blank->row, 8);
  const std::string field_row = row(p, 8);
  EXPECT_EQ(field_row.find("Enter"), std::string::npos);
  EXPECT_EQ(field_row.find('['), std::string::npos);
  EXPECT_NE(field_row.find("*\u2502"), std::string::npos) << field_row;  // the hypotenuse meets the upright side
  EXPECT_NE(row(p, 16).find("(not to scale)"), std::string::npos);
  EXPECT_EQ(p.first_row(), 4);
  EXPECT_GE(p.last_row(), 20);
}

TEST(ProblemCollector, TheSameSeedGivesTheSameProblemsAndAnotherSeedOthers) {
  const auto module = suite::find_drill_module("geometry-drills")->make();
  const std::vector<SheetProblem> first = collect_problems(*module, 4, 10, 77);
  EXPECT_EQ(collect_problems(*module, 4, 10, 77), first);
  EXPECT_NE(collect_problems(*module, 4, 10, 78), first);
}

TEST(ProblemCollector, ATopicWithoutProblemsCannotBePrinted) {
  // A topic that only shows a notice and ends, as one without problems of
  // its own would: the topic menu's wait follows.
  struct NoticeTopic : drillkit::Topic {
    drillkit::Outcome next_problem(drillkit::TopicContext& d) override {
      d.heading(4, 2, "Notice");
      d.print_at(8, 2, "No problems here.");
      return drillkit::Outcome::end_topic;
    }
  };
  testing_support::ToyModule toy;
  toy.module->topics[0] = std::make_unique<NoticeTopic>();
  try {
    collect_problems(*toy.module, 1, 5, 1);
    FAIL() << "a topic without problems printed";
  } catch (const worksheet::CollectError& error) {
    EXPECT_STREQ(error.what(), "the topic has no problems to print");
  }
}

TEST(ProblemCollector, AnErrorInATopicIsReportedWithItsDetails) {
  testing_support::ToyModule toy;
  toy.typed->draw = [](drillkit::TopicContext&) -> drillkit::Question { throw std::runtime_error("no table"); };
  try {
    collect_problems(*toy.module, 2, 5, 1);
    FAIL() << "a failing topic printed";
  } catch (const worksheet::CollectError& error) {
    EXPECT_STREQ(error.what(), "the topic has no problems to print (General error: std::runtime_error: no table)");
  }
}

}  // namespace
