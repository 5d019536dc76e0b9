/*
 * Tests the store that keeps settings and menu state in a user's configuration directory, working
 * on real files in a temporary directory. Most tests prepare files, links or a lock, save through
 * one store and then look both at what a load returns and at what lies in the directory. Stores on
 * the same directory share nothing but its files, so two of them stand for two sessions of one
 * user. The later tests rely on this to check that changes are merged with what is on disk, not
 * written over it.
 */
#include "quillon/config_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "platform/file_io.h"
#include "quillon/settings_file.h"
#include "tests/quillon/temp_config_dir.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// What a directory holds besides the lock file the saves share.
int files_besides_the_lock(const fs::path& dir) {
  int files = 0;
  // Adds 0 for the lock file and 1 for any other name. Subdirectories count as one entry and are
  // not entered; a missing directory throws, so something must have created it before the call.
  for (const auto& entry : fs::directory_iterator(dir)) files += entry.path().filename() != lock_file_name;
  return files;
}

// An XDG value that is empty or relative is treated as unset and HOME is used. HOME has to be
// absolute too: with both relative there is no directory at all, rather than one that depends on
// where the program was started.
TEST(ConfigDirectory, AbsoluteXdgFirstThenHomeElseNone) {
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {"/x/config", "/home/ann", fs::path("/x/config/quillon")},
      {nullptr, "/home/ann", fs::path("/home/ann/.config/quillon")},
      {"", "/home/ann", fs::path("/home/ann/.config/quillon")},
      {"relative/config", "/home/ann", fs::path("/home/ann/.config/quillon")},
      {"relative/config", "home/ann", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    // A null pointer must not be streamed as a string, hence the replacement text.
    EXPECT_EQ(config_directory(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(ConfigDirectory, ComesFromTheEnvironment) {
  TempConfigDir dir;
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied into a string, because the pointer from getenv may no longer be valid after the setenv
  // below.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  ::setenv("XDG_CONFIG_HOME", dir.root.c_str(), 1);
  // A check that does not end the test on failure, so that the variable is put back for the tests
  // that follow.
  EXPECT_EQ(config_directory_from_environment(), dir.quillon_dir());
  if (saved) {
    ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(ConfigStore, SettingsPersistAcrossStores) {
  TempConfigDir dir;
  Settings s;
  s.colors = Colors{0, 7, 1, 4, 4};
  s.time_limit = 30;
  s.sound = false;
  ASSERT_TRUE(ConfigStore(dir.quillon_dir()).save_settings(s));  // creates the directory
  // A second store object, so the values can only have come from the file.
  const ConfigStore::LoadedSettings loaded = ConfigStore(dir.quillon_dir()).load_settings();
  EXPECT_FALSE(loaded.damaged);
  EXPECT_EQ(loaded.settings, s);
  // Written in one piece: nothing else is left in the directory.
  EXPECT_EQ(files_besides_the_lock(dir.quillon_dir()), 1);
}

TEST(ConfigStore, NoFileGivesTheDefaultsQuietly) {
  TempConfigDir dir;
  const ConfigStore::LoadedSettings loaded = ConfigStore(dir.quillon_dir()).load_settings();
  EXPECT_FALSE(loaded.damaged);
  EXPECT_EQ(loaded.settings, Settings{});
  // Loading must not create the directory; only a save does.
  EXPECT_FALSE(fs::exists(dir.quillon_dir()));
}

TEST(ConfigStore, UnusableFilesAreDamagedNeverRead) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  dir.write(settings_file_name, "version=1\ntext_color=\x01\n");
  EXPECT_TRUE(store.load_settings().damaged);
  // Begins with well-formed settings, yet the 70000 characters after them make the file damaged as
  // a whole: no part of it is used.
  dir.write(settings_file_name, format_settings(Settings{}) + std::string(70000, '#'));
  EXPECT_TRUE(store.load_settings().damaged);
  // mkfifo fails on a name that exists, so the file has to go first.
  fs::remove(dir.quillon_dir() / settings_file_name);
  // A pipe would block the start-up for ever if it were opened.
  ASSERT_EQ(::mkfifo((dir.quillon_dir() / settings_file_name).c_str(), 0600), 0);
  EXPECT_TRUE(store.load_settings().damaged);
  // A damaged file still gives usable settings, the defaults.
  EXPECT_EQ(store.load_settings().settings, Settings{});
}

TEST(ConfigStore, SavingOverAnUnreadableFileKeepsItAsideFirst) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  dir.write(settings_file_name, "\x01\x02");
  ASSERT_TRUE(store.save_settings(Settings{}));
  // The old content is kept byte for byte under the second name, so a save does not destroy what
  // could not be read.
  EXPECT_EQ(dir.read("settings.bad"), "\x01\x02");
  EXPECT_EQ(dir.read(settings_file_name), format_settings(Settings{}));
}

TEST(ConfigStore, SavingFailsWithoutAUsableDirectory) {
  TempConfigDir dir;
  EXPECT_FALSE(ConfigStore(std::nullopt).save_settings(Settings{}));
  // A plain file in the way stops the save for root as well, whom directory permissions would not
  // stop.
  std::ofstream(dir.root / "blocked") << "a file where the directory should be";
  EXPECT_FALSE(ConfigStore(dir.root / "blocked").save_settings(Settings{}));
  EXPECT_FALSE(ConfigStore(dir.root / "blocked").save_state(MenuState{}));
}

TEST(ConfigStore, TheDirectoryIsTheUsersAlone) {
  TempConfigDir dir;
  const fs::path nested = dir.root / "config" / "quillon";
  ASSERT_TRUE(ConfigStore(nested).save_settings(Settings{}));
  // Both levels were missing, and the parent made on the way must be as private as the directory
  // itself. The mask 0777 leaves out the file type bits that st_mode also carries.
  for (const fs::path& p : {nested, nested.parent_path()}) {
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
  }
}

TEST(ConfigStore, ALeftoverTemporaryFileDoesNotBlockSaving) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  // What a save killed half-way by a process with this one's id would leave.
  for (const char* name : {settings_file_name, state_file_name}) {
    // Both saves must succeed with this name already taken, and the load below shows that "half"
    // did not end up in the settings.
    dir.write((std::string(name) + ".new." + std::to_string(::getpid())).c_str(), "half");
  }
  Settings s;
  s.time_limit = 12;
  EXPECT_TRUE(store.save_settings(s));
  EXPECT_EQ(store.load_settings().settings, s);
  EXPECT_TRUE(store.save_state(MenuState{}));
}

TEST(ConfigStore, ASettingsFileThatIsALinkIsWrittenThroughToItsTarget) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  const fs::path dotfiles = dir.root / "dotfiles";
  fs::create_directories(dotfiles);
  std::ofstream(dotfiles / "quillon-settings") << format_settings(Settings{});
  fs::permissions(dotfiles / "quillon-settings", fs::perms(0644));
  fs::create_directories(dir.quillon_dir());
  // A relative link is resolved from the directory that holds it, here one level below the root,
  // so it leads to the file just written.
  fs::create_symlink("../dotfiles/quillon-settings", dir.quillon_dir() / settings_file_name);
  Settings s;
  s.sound = false;
  ASSERT_TRUE(store.save_settings(s));
  // Replacing the file by a plain rename onto this path would have turned the link into a regular
  // file.
  EXPECT_TRUE(fs::is_symlink(dir.quillon_dir() / settings_file_name));
  std::ifstream in(dotfiles / "quillon-settings");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), format_settings(s));
  // An existing file keeps its mode; 0600 is for files newly made, as the next test shows.
  EXPECT_EQ(fs::status(dotfiles / "quillon-settings").permissions(), fs::perms(0644));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dotfiles)) ++files;
  // No temporary file may stay beside the target, which is outside the store's own directory.
  EXPECT_EQ(files, 1);
}

// A link whose target is not there yet (a dotfiles checkout that has no
// settings so far), also through a second link: the target is made and the
// links stay.
TEST(ConfigStore, ALinkToAFileNotThereYetIsWrittenThrough) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  const fs::path dotfiles = dir.root / "dotfiles";
  fs::create_directories(dotfiles);
  fs::create_directories(dir.quillon_dir());
  fs::create_symlink("../dotfiles/quillon", dir.quillon_dir() / settings_file_name);
  // The second link is relative to dotfiles, not to the directory of the first, so each step has
  // to be resolved from where its own link lies.
  fs::create_symlink("settings-of-ana", dotfiles / "quillon");
  Settings s;
  s.time_limit = 30;
  ASSERT_TRUE(store.save_settings(s));
  EXPECT_TRUE(fs::is_symlink(dir.quillon_dir() / settings_file_name));
  EXPECT_TRUE(fs::is_symlink(dotfiles / "quillon"));
  // symlink_status does not follow links, so this proves that the last name is a file itself.
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(dotfiles / "settings-of-ana")));
  EXPECT_EQ(fs::status(dotfiles / "settings-of-ana").permissions(), fs::perms(0600)) << "a new file, the user's alone";
  EXPECT_EQ(store.load_settings().settings, s);
}

// What saves killed half-way left: the user's own, a minute old or more, is
// removed by the next save; one just made (a save under way in another
// terminal), another file's, and names of another form stay.
TEST(ConfigStore, ASaveRemovesWhatKilledSavesLeft) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  // Writes the file and then moves its modification time back, which stands in for waiting: 120
  // makes it two minutes old, 0 leaves it as just written.
  const auto leave = [&](const std::string& name, int seconds_ago) {
    dir.write(name.c_str(), "half");
    const fs::path file = dir.quillon_dir() / name;
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(seconds_ago));
    return file;
  };
  const fs::path old_settings = leave("settings.new.aB3xYz", 120);
  const fs::path old_state = leave("state.new.Qw12Er", 3600);
  const fs::path under_way = leave("settings.new.Zz9yX8", 0);
  // Old enough to go, but "notes" is not a name the store saves under.
  const fs::path other = leave("notes.new.aB3xYz", 3600);
  // Seven characters after ".new." where the removed ones have six, so the form does not match.
  const fs::path longer = leave("settings.new.aB3xYz7", 3600);
  ASSERT_TRUE(store.save_settings(Settings{}));
  ASSERT_TRUE(store.save_state(MenuState{}));
  EXPECT_FALSE(fs::exists(old_settings));
  EXPECT_FALSE(fs::exists(old_state));
  EXPECT_TRUE(fs::exists(under_way));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(fs::exists(longer));
}

TEST(ConfigStore, StatePersistsAcrossStores) {
  TempConfigDir dir;
  MenuState state;
  state.started = 1;
  state.remember_topic(3, 2);
  ASSERT_TRUE(ConfigStore(dir.quillon_dir()).save_state(state));
  EXPECT_EQ(ConfigStore(dir.quillon_dir()).load_state(), state);
  // A directory that does not exist gives the default state, not an error.
  EXPECT_EQ(ConfigStore(dir.root / "elsewhere").load_state(), MenuState{});
}

TEST(ConfigStore, AStateSavedOverTheLastOneTakesItsPlaceAndNothingElseIsLeft) {
  TempConfigDir dir;
  const ConfigStore store(dir.quillon_dir());
  MenuState first;
  first.started = 2;
  ASSERT_TRUE(store.save_state(first));
  // A mode that differs from the 0600 of a new file, so the check below shows that the replacement
  // took it over.
  fs::permissions(dir.quillon_dir() / state_file_name, fs::perms(0640));
  MenuState second;
  second.remember_topic(5, 3);
  ASSERT_TRUE(store.save_state(second));
  // `second` leaves `started` alone, so the 2 saved first must be gone: save_state replaces the
  // state whole, where update_state merges.
  EXPECT_EQ(store.load_state(), second);
  EXPECT_EQ(fs::status(dir.quillon_dir() / state_file_name).permissions(), fs::perms(0640));
  EXPECT_EQ(files_besides_the_lock(dir.quillon_dir()), 1);
}

TEST(ConfigStore, ADirectoryWhereTheStateFileShouldBeStaysWhereItIs) {
  TempConfigDir dir;
  const fs::path in_the_way = dir.quillon_dir() / state_file_name;
  fs::create_directories(in_the_way);
  std::ofstream(in_the_way / "kept") << "the user's";
  EXPECT_FALSE(ConfigStore(dir.quillon_dir()).save_state(MenuState{}));
  EXPECT_TRUE(fs::is_regular_file(in_the_way / "kept"));
  // The one entry is the directory in the way; its content is not counted, and a temporary file
  // left by the failed save would make it two.
  EXPECT_EQ(files_besides_the_lock(dir.quillon_dir()), 1);
}

// Two sessions of one student load the same settings; each saves only what
// it changed, onto what the other saved.
TEST(ConfigStore, TwoSessionsSavingTheirChangesKeepBoth) {
  TempConfigDir dir;
  const ConfigStore first(dir.quillon_dir());
  const ConfigStore second(dir.quillon_dir());
  // Both sessions start from this one copy, and it is the base against which each save works out
  // what it changed.
  const Settings loaded = first.load_settings().settings;
  Settings margin = loaded;
  margin.left_margin = 30;
  Settings quiet = loaded;
  quiet.sound = false;
  ASSERT_EQ(first.save_changed_settings(margin, loaded), margin);
  Settings both = margin;
  both.sound = false;
  // `quiet` still has the old margin, but that equals the base and so is no change. The 30 on disk
  // stays, the sound goes off, and the merged settings are returned.
  EXPECT_EQ(second.save_changed_settings(quiet, loaded), both);
  EXPECT_EQ(first.load_settings().settings, both);
}

// Colours put together from two sessions could leave a text colour on an
// equal background; the session saving last then gives all five.
TEST(ConfigStore, ColoursThatWouldClashWhenMergedAreSavedTogether) {
  TempConfigDir dir;
  const ConfigStore first(dir.quillon_dir());
  const ConfigStore second(dir.quillon_dir());
  const Settings loaded;
  Settings dark = loaded;
  dark.colors.background = 0;
  dark.colors.text = 7;
  Settings black_text = loaded;
  black_text.colors.text = 0;
  black_text.time_limit = 9;
  ASSERT_TRUE(first.save_changed_settings(dark, loaded));
  Settings expected = black_text;
  // The first save left text 7 on background 0. The second session changed only the text, to 0,
  // and merging that alone would give 0 on 0. So its five colours are saved together, with the
  // background it had loaded, and its time limit of 9 as usual.
  EXPECT_EQ(second.save_changed_settings(black_text, loaded), expected);
  EXPECT_EQ(first.load_settings().settings, expected);
}

TEST(ConfigStore, AStateUpdateKeepsWhatAnotherSessionRemembered) {
  TempConfigDir dir;
  const ConfigStore first(dir.quillon_dir());
  const ConfigStore second(dir.quillon_dir());
  // Both states are loaded before either is saved, so `mine` knows nothing of the topic remembered
  // below.
  MenuState mine = first.load_state();
  MenuState theirs = second.load_state();
  ASSERT_TRUE(second.update_state(theirs, [](MenuState& s) { s.remember_topic(4, 2); }));
  ASSERT_TRUE(first.update_state(mine, [](MenuState& s) { s.started = 1; }));
  MenuState expected;
  expected.remember_topic(4, 2);
  expected.started = 1;
  // The update also brings the caller's own copy up to date: `mine` now holds the other session's
  // topic as well as its own change.
  EXPECT_EQ(mine, expected);
  EXPECT_EQ(first.load_state(), expected);
}

// A session stuck in the middle of a save (here: a lock held and never let
// go) delays a save by the store's wait, never stops it.
TEST(ConfigStore, ALockHeldElsewhereDelaysASaveButDoesNotStopIt) {
  TempConfigDir dir;
  fs::create_directories(dir.quillon_dir());
  // Stays held until the test ends, so both the settings save and the state update below meet a
  // lock they cannot get.
  const platform::FileLock stuck(dir.quillon_dir() / lock_file_name, std::chrono::milliseconds{0});
  ASSERT_TRUE(stuck.held());
  // A wait of zero lets the saves go on at once, which keeps the test quick.
  const ConfigStore store(dir.quillon_dir(), std::chrono::milliseconds{0});
  Settings s;
  s.left_margin = 7;
  EXPECT_EQ(store.save_changed_settings(s, Settings{}), s);
  EXPECT_EQ(store.load_settings().settings, s);
  MenuState state;
  EXPECT_TRUE(store.update_state(state, [](MenuState& m) { m.remember_topic(0, 3); }));
  EXPECT_EQ(store.load_state().topic_for(0), 3);
}

}  // namespace
}  // namespace quillon
