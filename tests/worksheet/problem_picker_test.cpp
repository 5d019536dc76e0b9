// A sheet's problems as picked from a topic's draws: never one twice, the
// versions problem by problem of the same kind, and a topic that cannot
// give as many different problems as asked says how many it gives.
#include "worksheet/problem_picker.h"

#include <gtest/gtest.h>

#include "tests/handover/temp_dir.h"
#include "tests/worksheet/every_topic.h"
#include "tests/worksheet/pdf_reading.h"
#include "worksheet/problem_collector.h"

namespace {

using worksheet::SheetProblem;

SheetProblem asked(const std::u32string& question, bool typed, const std::u32string& choice = U"") {
  SheetProblem p;
  for (std::u32string& r : p.rows) r.assign(platform::screen_cols, U' ');
  p.rows[6].replace(20, question.size(), question);
  if (!choice.empty()) p.rows[9].replace(22, choice.size(), choice);
  if (typed) p.blank = worksheet::AnswerBlank{12, 40, 46};
  p.answer = "1";
  return p;
}

TEST(ProblemPicker, NoQuestionTwiceAndTheFirstOfEachInTheOrderDrawn) {
  const std::vector<SheetProblem> drawn{
      asked(U"What is 2 + 2?", true),
      asked(U"What is 3 + 3?", true),
      asked(U"What is 2 + 2?", true),
      asked(U"Which is larger?", false, U"1) 3"),
      asked(U"Which is larger?", false, U"1) 4"),  // the same question, its choices in another order
      asked(U"What is 5 + 5?", true)};
  const auto picked = worksheet::pick_problems(drawn, 4);
  ASSERT_TRUE(picked);
  EXPECT_EQ((*picked)[0], drawn[0]);
  EXPECT_EQ((*picked)[1], drawn[1]);
  EXPECT_EQ((*picked)[2], drawn[3]);
  EXPECT_EQ((*picked)[3], drawn[5]);
  EXPECT_FALSE(worksheet::pick_problems(drawn, 5)) << "four different problems only";
  EXPECT_EQ(worksheet::different_problems(drawn), 4);
}

TEST(ProblemPicker, AVersionFollowsTheKindsOfTheFirst) {
  const std::vector<SheetProblem> drawn{asked(U"What is 2 + 2?", true), asked(U"What is 3 + 8?", true),
                                        asked(U"Which is larger?", false, U"1) 3"),
                                        asked(U"Which is smaller?", false, U"1) 3")};
  const std::vector<std::string> kinds{worksheet::problem_kind(asked(U"Which is smaller?", false)),
                                       worksheet::problem_kind(asked(U"What is 9 + 1?", true)),
                                       worksheet::problem_kind(asked(U"Which is larger?", false)),
                                       worksheet::problem_kind(asked(U"What is 7 + 1?", true))};
  const auto picked = worksheet::pick_problems(drawn, 4, kinds);
  ASSERT_TRUE(picked);
  EXPECT_EQ((*picked)[0], drawn[3]);
  EXPECT_EQ((*picked)[1], drawn[0]);
  EXPECT_EQ((*picked)[2], drawn[2]);
  EXPECT_EQ((*picked)[3], drawn[1]);
  // Where no problem of a kind is left, one of the same form stands in.
  const std::vector<std::string> three_typed{kinds[1], kinds[1], kinds[1]};
  const auto typed = worksheet::pick_problems(drawn, 3, three_typed);
  ASSERT_TRUE(typed);
  EXPECT_TRUE((*typed)[0].blank && (*typed)[1].blank);
}

class EveryTopicPicked : public ::testing::TestWithParam<worksheet_testing::ProgramTopic> {};

// Every topic's sheet of 20, in three versions: no question twice in a
// version, every version of the first one's kinds, each problem as drawn.
TEST_P(EveryTopicPicked, NoProblemTwiceAndFairVersions) {
  const worksheet_testing::ProgramTopic& p = GetParam();
  const auto module = p.program->make();
  std::vector<std::string> kinds;
  const int count = p.name == "geometry_drills_3" ? 15 : 20;
  for (int v = 0; v < 3; ++v) {
    const std::vector<SheetProblem> sheet = worksheet::sheet_problems(*module, p.topic, count, 700 + v, kinds);
    ASSERT_EQ(static_cast<int>(sheet.size()), count);
    EXPECT_EQ(worksheet::different_problems(sheet), count) << "version " << v;
    if (v == 0) {
      for (const SheetProblem& s : sheet) kinds.push_back(worksheet::problem_kind(s));
      continue;
    }
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(worksheet::problem_kind(sheet[static_cast<std::size_t>(i)]), kinds[static_cast<std::size_t>(i)])
          << "version " << v << ", problem " << i + 1;
    }
    // Each picked problem is one the topic drew, with its own key.
    const std::vector<SheetProblem> drawn =
        worksheet::collect_problems(*module, p.topic, worksheet::most_drawn, 700 + v);
    for (const SheetProblem& s : sheet) EXPECT_NE(std::find(drawn.begin(), drawn.end(), s), drawn.end());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, EveryTopicPicked, ::testing::ValuesIn(worksheet_testing::every_printable_topic()),
                         [](const auto& param_info) { return param_info.param.name; });

TEST(ProblemPicker, ATopicOfFewerDifferentProblemsSaysHowMany) {
  TempDir dir;
  const worksheet_testing::ProgramRun run =
      worksheet_testing::run_worksheet({"--module", "geometry", "--topic", "3", "--problems", "30", "-o", "few.pdf"},
                                       dir.path(), {}, "/dev/null", "err.txt");
  EXPECT_EQ(run.status, 2);
  std::ifstream err(dir.path() / "err.txt");
  const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Complementary Angles"), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "few.pdf"));
  // Its 21 different problems fill a sheet of 21.
  EXPECT_EQ(worksheet_testing::run_worksheet(
                {"--module", "geometry", "--topic", "3", "--problems", "21", "-o", "all.pdf"}, dir.path())
                .status,
            0);
}

}  // namespace
