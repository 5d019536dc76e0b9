/*
 * Checks how a visit begins and what it leaves on disk: saved settings, command line and the block
 * a program hands back are joined into one Session. Some tests call begin_session directly on a
 * ConfigStore, while those about notices and damaged files run the whole menu through MenuFixture.
 * Either way the files must be in place before the call, because they are read as the visit
 * begins. The last test follows a single setting out through start_block and back through
 * settings_in_block.
 */
#include "quillon/session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/sample_block.h"
#include "quillon/settings_file.h"
#include "quillon/start_block.h"
#include "tests/quillon/menu_fixture.h"
#include "tests/quillon/temp_config_dir.h"

namespace quillon {
namespace {

using platform::CommonBlock;
namespace fs = std::filesystem;

// Everything but the two arguments comes from the sample block, so a test that needs a certain
// setting in the block has to set it afterwards.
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
  // The nullopt means that no program has handed anything back, so the settings can come only from
  // the store, and carried stays an empty block.
  const Session s = begin_session(CommandLine{}, std::nullopt, store);
  EXPECT_EQ(s.settings, saved);
  EXPECT_EQ(s.carried, CommonBlock{});
  EXPECT_FALSE(s.notice);
  EXPECT_FALSE(s.start_program);
}

// A file that cannot be read at all is kept beside under a name of its own,
// never over an earlier one, and the menu says so once.
TEST(Session, AnUnreadableSettingsFileIsKeptAsideAndReportedOnce) {
  struct Case {
    std::string why;
    void (*make)(const fs::path& file);
  };
  // Opening a pipe for reading waits until someone writes to it, so in that case code that simply
  // opened the file would hang.
  const Case cases[] = {
      {"not text", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "\x01\x02\xff\xfe"; }},
      {"too large", [](const fs::path& f) { std::ofstream(f) << std::string(70000, '#'); }},
      {"a directory", [](const fs::path& f) { fs::create_directory(f); }},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    MenuFixture m;
    const fs::path file = m.dir.quillon_dir() / settings_file_name;
    fs::create_directories(m.dir.quillon_dir());
    // With settings.bad already taken, the damaged file has to go to settings.bad.2, and the
    // earlier one must keep its text.
    m.dir.write("settings.bad", "an earlier one");
    c.make(file);
    // The type is noted before the run and compared afterwards: a directory or a pipe has to
    // arrive under the new name as what it was. symlink_status looks at the entry without opening
    // it.
    const fs::file_type type = fs::symlink_status(file).type();
    EXPECT_FALSE(m.run());
    EXPECT_EQ(m.row(23), m.line(15 - 27, "Settings damaged, kept as settings.bad.2; defaults used")) << c.why;
    EXPECT_EQ(m.row(8), m.line(5, "1 Introductory Algebra"));
    EXPECT_EQ(m.session.settings, Settings{});
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << c.why;
    EXPECT_EQ(fs::symlink_status(m.dir.quillon_dir() / "settings.bad.2").type(), type) << c.why;
    EXPECT_EQ(m.dir.read("settings.bad"), "an earlier one");
    // A second menu on the same directory finds no settings file any more, so the notice does not
    // come again.
    MenuFixture again;
    again.store = ConfigStore(m.dir.quillon_dir());
    EXPECT_FALSE(again.run());
    EXPECT_EQ(again.row(23), again.line(0, "")) << c.why;
  }
}

TEST(Session, TheLongNoticeStaysOnTheScreenAtEveryMargin) {
  const std::string notice = "Settings damaged, kept as settings.bad; defaults used";
  // The notice has 53 characters. Centred on column 15 it would start nine cells left of the
  // screen at margin 3 and end one cell beyond column 80 at margin 40, so it has to be shifted
  // inward at both ends.
  for (const int margin : {3, 40}) {
    MenuFixture m;
    m.dir.write(settings_file_name, "\x01");
    CommandLine line;
    line.overrides.left_margin = margin;
    EXPECT_FALSE(m.run(line));
    const std::string row = m.row(23);
    EXPECT_EQ(row.substr(row.find_first_not_of(' '), notice.size()), notice) << margin;
  }
}

TEST(Session, AHandEditedSettingsFileKeepsWhatItCanAndStaysAsItIs) {
  MenuFixture m;
  // One usable key, one value that is no colour and one unknown key: the time limit is taken, the
  // colour falls back to its default, and the file counts as readable, so there is no notice.
  const std::string edited = "version=3\ntime_limit=20\ntext_color=banana\nstars=on\n";
  m.dir.write(settings_file_name, edited);
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.row(23), m.line(0, ""));
  Settings expected;
  expected.time_limit = 20;
  EXPECT_EQ(m.session.settings, expected);
  EXPECT_EQ(m.dir.read(settings_file_name), edited);
}

TEST(Session, AnUnreadableSettingsFileStaysUntilTheMenuHasReportedIt) {
  MenuFixture m;
  const std::string damaged = "version=1\nleft_margin=0\x01\n";
  m.dir.write(settings_file_name, damaged);
  CommandLine line;
  // A program named on the command line starts without the menu being shown. Nobody would see a
  // notice, so the damaged file stays where it is and the program gets the defaults.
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
  // A remembered topic of 1 is the default, which means that nothing was taken over. The state has
  // to be saved before begin_session, because started tells it which program the block came from.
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
  // One unusable value rejects all the settings in the block: the time limit of 30 and the silent
  // sound, accepted just before, are dropped too and the saved settings hold.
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
  // The session keeps the saved settings apart from those in effect, so a later save need not take
  // the margin of 5 or the timer from the command line with it.
  EXPECT_EQ(s.saved, Settings{});
  EXPECT_EQ(s.start_program, 1);
  EXPECT_EQ(s.start_topic, 2);
  EXPECT_EQ(dir.read(settings_file_name), before);
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

// With no time limit the block carries N although the student's choice is on. On the way back that
// N must not be read as a choice, so settings_in_block is also given the settings that went out
// and keeps their timer.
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
