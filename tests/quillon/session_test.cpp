#include "quillon/session.h"

#include <gtest/gtest.h>

#include "platform/fake/sample_block.h"
#include "quillon/settings_file.h"
#include "quillon/start_block.h"
#include "tests/quillon/menu_fixture.h"
#include "tests/quillon/temp_config_dir.h"

namespace quillon {
namespace {

using platform::CommonBlock;

CommonBlock handed_back(std::int16_t exit_code, std::int16_t topic) {
  CommonBlock b = platform::sample_block();
  b.exit_code = exit_code;
  b.topic_number = topic;
  return b;
}

TEST(Session, AFreshStartUsesTheSavedSettingsAndEmptyReservedFields) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  Settings saved;
  saved.time_limit = 15;
  ASSERT_TRUE(store.save_settings(saved));
  const Session s = begin_session(CommandLine{}, std::nullopt, store);
  EXPECT_EQ(s.settings, saved);
  EXPECT_EQ(s.carried, CommonBlock{});
  EXPECT_FALSE(s.notice);
  EXPECT_FALSE(s.start_program);
}

TEST(Session, ADamagedSettingsFileIsReportedOnceAndReplacedByTheDefaults) {
  MenuFixture m;
  m.dir.write(settings_file_name, "version=1\ntext_color=banana\n");
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(23), m.line(0, damaged_settings_notice));  // 31 characters: L + 15 - 15
  EXPECT_EQ(m.row(8), m.line(5, "1 Introductory Algebra"));
  EXPECT_EQ(parse_settings(m.dir.read(settings_file_name)), Settings{});
  MenuFixture again;
  again.dir.write(settings_file_name, m.dir.read(settings_file_name));
  EXPECT_FALSE(again.run());
  EXPECT_EQ(again.row(23), again.line(0, ""));
}

TEST(Session, ADamagedSettingsFileStaysUntilTheMenuHasReportedIt) {
  MenuFixture m;
  const std::string damaged = "version=1\nleft_margin=0\n";
  m.dir.write(settings_file_name, damaged);
  CommandLine line;
  line.program = 5;
  EXPECT_EQ(m.run(line), MainMenu::Outcome::started);
  EXPECT_EQ(m.fake.handover.starts.at(0).block.left_margin, Settings{}.left_margin);
  EXPECT_EQ(m.dir.read(settings_file_name), damaged);
}

TEST(Session, OnlyAProgramLeavingWithSevenOrEightHasItsTopicRemembered) {
  struct Case {
    std::optional<int> started;
    std::int16_t exit_code;
    std::int16_t topic;
    int remembered;  // for intro-drills
  };
  const Case cases[] = {
      {0, 7, 4, 4},
      {0, 8, 6, 6},
      {0, 0, 4, 1},
      {0, 7, 8, 1},             // intro-drills has 7 topics
      {std::nullopt, 7, 4, 1},  // nobody knows who handed back
  };
  for (const Case& c : cases) {
    TempConfigDir dir;
    const ConfigStore store(dir.quillon_dir());
    MenuState state;
    state.started = c.started;
    ASSERT_TRUE(store.save_state(state));
    const Session s = begin_session(CommandLine{}, handed_back(c.exit_code, c.topic), store);
    EXPECT_EQ(s.state.topic_for(0), c.remembered) << c.exit_code << " " << c.topic;
    EXPECT_EQ(store.load_state().topic_for(0), c.remembered);
  }
}

TEST(Session, SettingsHandedBackLastTheVisitUnlessUnusable) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  ASSERT_TRUE(store.save_settings(Settings{}));
  CommonBlock back = handed_back(7, 1);
  back.time_limit = 30;
  back.sound_flag = "N";
  Settings expected;
  expected.time_limit = 30;
  expected.sound = false;
  EXPECT_EQ(begin_session(CommandLine{}, back, store).settings, expected);
  back.text_color = back.background_color;
  EXPECT_EQ(begin_session(CommandLine{}, back, store).settings, Settings{});
  back = handed_back(7, 1);
  back.left_margin = 70;
  EXPECT_EQ(begin_session(CommandLine{}, back, store).settings, Settings{});
}

TEST(Session, TheCommandLineOverridesButIsNotSaved) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  ASSERT_TRUE(store.save_settings(Settings{}));
  const std::string before = dir.read(settings_file_name);
  CommandLine line;
  line.overrides.left_margin = 5;
  line.overrides.timer = false;
  line.program = 1;  // no --topic: the one last used
  MenuState state;
  state.remember_topic(1, 2);
  ASSERT_TRUE(store.save_state(state));
  const Session s = begin_session(line, std::nullopt, store);
  EXPECT_EQ(s.settings.left_margin, 5);
  EXPECT_FALSE(s.settings.timer);
  EXPECT_EQ(s.start_program, 1);
  EXPECT_EQ(s.start_topic, 2);
  EXPECT_EQ(dir.read(settings_file_name), before);
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

TEST(Session, WithoutATimeLimitTheCountdownLineIsOffAndTheTimerChoiceSurvivesTheTrip) {
  Settings s;
  s.time_limit = 0;
  s.timer = true;
  const platform::CommonBlock out = start_block(s, 1, platform::CommonBlock{});
  EXPECT_EQ(out.timer_flag, "N") << "no '0 seconds remaining' under every question";

  platform::CommonBlock back = out;
  back.exit_code = 7;
  const std::optional<Settings> returned = settings_in_block(back, s);
  ASSERT_TRUE(returned);
  EXPECT_TRUE(returned->timer);

  s.time_limit = 20;
  EXPECT_EQ(start_block(s, 1, platform::CommonBlock{}).timer_flag, "Y");
}

}  // namespace
}  // namespace quillon
