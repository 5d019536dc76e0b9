// The result of a topic goes to the results journal when its final score is
// shown: once, with its counts and its time; never for a topic without an
// answer; and a journal that cannot keep it changes nothing on the screen.
#include <gtest/gtest.h>

#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"

namespace testing_support {
namespace {

using platform::Screen;
using platform::TopicResult;

struct ResultsRecord : ::testing::Test {
  ToyModule toy;
  DrillHarness h{std::move(toy.module)};

  void SetUp() override {
    h.fake.clock.set(10, 0, 0);
    h.block.time_limit = 30;
  }
  // The title screen of topic 1, then: 20 seconds, right (slot 2), 25
  // seconds on the current score, wrong, 20 seconds, Esc at the continue
  // prompt. The first verdict's sound adds its 1.32 s before the continue
  // prompt; the second plays within the 20 seconds.
  void play_two_answers() {
    h.random.script({{4, 2}, {4, 3}});
    h.keys().enter().pause_seconds(20).type("2").enter().fkey(4).pause_seconds(25).enter();
    h.keys().check([&](const Screen&) { EXPECT_TRUE(h.fake.results.results.empty()) << "F4 records nothing"; });
    h.keys().type("1").enter().pause_seconds(20).escape();
  }
};

TEST_F(ResultsRecord, AFinalScoreRecordsTheTopicOnce) {
  play_two_answers();
  h.keys().enter().escape();  // back to the topic menu, then the main menu
  ASSERT_TRUE(h.run());
  EXPECT_EQ(h.fake.results.results, (std::vector<TopicResult>{{.topic_number = 1,
                                                               .topic = "Choices",
                                                               .answered = 2,
                                                               .correct = 1,
                                                               .percent = 50,
                                                               .seconds = 66,
                                                               .time_limit = 30}}));
}

TEST_F(ResultsRecord, EscInTheAnswerFieldRecordsTooAndEachVisitIsItsOwn) {
  h.block.topic_number = 2;  // "Typed": 1234 is right
  h.keys().enter().type("1234").enter().enter().type("5").enter().enter().pause_seconds(5).escape();
  h.keys().enter().type("2").enter().type("1234").enter().escape();  // the topic again: one right
  h.run();
  ASSERT_EQ(h.fake.results.results.size(), 2u);
  EXPECT_EQ(h.fake.results.results[0].answered, 2);
  EXPECT_EQ(h.fake.results.results[0].correct, 1);
  EXPECT_EQ(h.fake.results.results[0].seconds, 7) << "5 s and two answer sounds of 1.32 s";
  EXPECT_EQ(h.fake.results.results[1].answered, 1);
  EXPECT_EQ(h.fake.results.results[1].percent, 100);
  EXPECT_EQ(h.fake.results.results[1].topic, "Typed");
}

TEST_F(ResultsRecord, NothingIsRecordedWithoutAnAnswer) {
  const struct {
    const char* name;
    std::function<void(platform::FakeTerminal&)> keys;
  } cases[] = {
      {"Esc on the title screen", [](platform::FakeTerminal& k) { k.escape(); }},
      {"Esc in the first answer field", [](platform::FakeTerminal& k) { k.enter().escape().enter(); }},
  };
  for (const auto& c : cases) {
    ToyModule fresh;
    DrillHarness run(std::move(fresh.module));
    run.random.script({{4, 1}});
    c.keys(run.keys());
    run.keys().escape();
    EXPECT_TRUE(run.run()) << c.name;
    EXPECT_TRUE(run.fake.results.results.empty()) << c.name;
  }
}

TEST_F(ResultsRecord, ATopicPastMidnightCountsItsSeconds) {
  h.fake.clock.set(23, 59, 50);
  h.random.script({{4, 2}});
  h.keys().enter().pause_seconds(20).type("2").enter().escape();
  h.run();
  ASSERT_EQ(h.fake.results.results.size(), 1u);
  EXPECT_EQ(h.fake.results.results[0].seconds, 21) << "20 s and the answer sound's 1.32 s";
}

TEST_F(ResultsRecord, AJournalThatCannotKeepTheResultChangesNothingShown) {
  // The same play with a journal that works and one that fails: the same
  // frames, the same keys taken, no report; only the loss is remembered.
  std::vector<Screen> frames[2];
  for (bool failing : {false, true}) {
    ToyModule fresh;
    DrillHarness run(std::move(fresh.module));
    run.fake.results.failing = failing;
    run.random.script({{4, 2}, {4, 3}});
    auto keep = [&](const Screen& s) { frames[failing].push_back(s); };
    run.keys().enter().type("2").enter().check(keep).escape().check(keep).enter().check(keep);
    run.keys().type("1").enter().check(keep).type("2").enter().escape().check(keep).enter().check(keep).escape();
    EXPECT_TRUE(run.run());
    EXPECT_EQ(run.fake.results.lost, failing);
    EXPECT_TRUE(run.fake.error_log.entries.empty());
    EXPECT_EQ(run.fake.handover.starts.size(), 1u);
  }
  ASSERT_EQ(frames[0].size(), frames[1].size());
  for (std::size_t i = 0; i < frames[0].size(); ++i) {
    for (int row = 1; row <= platform::screen_rows; ++row) {
      EXPECT_EQ(frames[1][i].row_text(row), frames[0][i].row_text(row)) << "frame " << i << " row " << row;
    }
  }
}

}  // namespace
}  // namespace testing_support
