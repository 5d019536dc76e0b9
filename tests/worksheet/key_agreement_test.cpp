// Every topic of every drill program prints a sheet of the asked count whose
// key the program itself judges right: each key entry, typed into the same
// problem drawn from the same seed, gets "Your answer is correct.".
#include <gtest/gtest.h>

#include <string>

#include "drillkit/drill.h"
#include "tests/support/drill_harness.h"
#include "tests/worksheet/every_topic.h"
#include "worksheet/make_sheet.h"
#include "worksheet/problem_collector.h"

namespace {

using worksheet::SheetProblem;
using worksheet_testing::ProgramTopic;

constexpr int problems = 15;

bool screen_says(const platform::Screen& shown, std::string_view text) {
  for (int r = 1; r <= platform::screen_rows; ++r) {
    if (shown.row_text(r).find(text) != std::string::npos) return true;
  }
  return false;
}

void judged_right(const ProgramTopic& p, int seed);

class KeyAgreement : public ::testing::TestWithParam<ProgramTopic> {};

TEST_P(KeyAgreement, EveryKeyEntryIsJudgedRightInTheSameProblem) {
  const ProgramTopic& p = GetParam();
  // Every version of a sheet of three.
  for (int version = 0; version < 3; ++version) {
    SCOPED_TRACE("version " + std::string(1, static_cast<char>('A' + version)));
    const int seed = worksheet::version_seed(1000 + p.topic, version);
    ASSERT_NO_FATAL_FAILURE(judged_right(p, seed));
  }
}

void judged_right(const ProgramTopic& p, int seed) {
  const auto module = p.program->make();
  const std::vector<SheetProblem> sheet = worksheet::collect_problems(*module, p.topic, problems, seed);
  ASSERT_EQ(static_cast<int>(sheet.size()), problems);

  // The same topic for a student who types the key: the problems come from
  // the same seed, each question must be the sheet's, each answer right.
  const platform::CommonBlock block = worksheet::paper_block(p.topic);
  testing_support::DrillHarness h(p.program->make(), block);
  h.random.then_seeded(seed);
  std::size_t at = 0;
  bool started = false;
  bool answered = false;
  h.keys().feed_with([&](platform::FakeTerminal& keys) {
    const platform::Screen& shown = keys.shown();
    const drillkit::FieldSpec* field = h.drill.open_field();
    if (!field) {
      ASSERT_FALSE(started) << "a second wait outside a field";
      started = true;
      keys.enter();
      return;
    }
    if (h.drill.awaiting_answer()) {
      ASSERT_LT(at, sheet.size());
      ASSERT_FALSE(answered) << "problem " << at + 1 << " asked a second time";
      const SheetProblem asked = worksheet::question_area(shown, *field, block);
      for (int r = 1; r <= platform::screen_rows; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        ASSERT_EQ(worksheet::row_utf8(asked.rows[i]), worksheet::row_utf8(sheet[at].rows[i]))
            << "problem " << at + 1 << ", row " << r;
      }
      ASSERT_EQ(asked.blank, sheet[at].blank) << "problem " << at + 1;
      ASSERT_FALSE(sheet[at].answer.empty()) << "problem " << at + 1;
      keys.type(testing_support::cp(sheet[at].answer)).enter();
      answered = true;
      return;
    }
    ASSERT_TRUE(answered) << "a wait that is not a problem's, after problem " << at;
    EXPECT_TRUE(screen_says(shown, "Your answer is correct."))
        << "problem " << at + 1 << ": the key says " << sheet[at].answer;
    answered = false;
    if (++at < sheet.size()) keys.enter();  // else nothing: the run ends
  });
  h.run();
  EXPECT_EQ(at, sheet.size());
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, KeyAgreement, ::testing::ValuesIn(worksheet_testing::every_printable_topic()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
