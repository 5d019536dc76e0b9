// The class record against code and data of the student's own that the
// libraries of a drill program would read: an ALSA configuration naming a
// library of the student's as its device type (through ~/.asoundrc and
// through ALSA_CONFIG_PATH), and terminal descriptions of the student's
// (TERMINFO, TERMINFO_DIRS, ~/.terminfo). ann plays a topic with the sounds
// on in the geometry program, installed setgid as the package installs it,
// on a terminal of the test's own, on the server of class_namespace.h.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/common_block.h"
#include "platform/fake/sample_block.h"
#include "platform/results_text.h"
#include "tests/pty/pty_process.h"
#include "tests/results/class_namespace.h"
#include "tests/support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ClassNamespace;
using testing_support::ClassUser;

using testing_support::text_of;

std::vector<std::string> topics_in(const fs::path& file) {
  std::vector<std::string> topics;
  for (const platform::ResultRecord& r : platform::parse_results(text_of(file)).records) topics.push_back(r.topic);
  return topics;
}

void give_to(const fs::path& path, const ClassUser& u) { ::chown(path.c_str(), u.uid, ClassNamespace::users_gid); }

struct StudentCode : ::testing::Test {
  static inline std::string skipped;
  static void SetUpTestSuite() { skipped = ClassNamespace::enter(); }
  static void TearDownTestSuite() {
    if (skipped.empty()) ClassNamespace::leave();
  }

  const ClassUser& ann = ClassNamespace::ann;
  fs::path class_dir;
  fs::path probe;
  fs::path geometry;
  fs::path home;

  void SetUp() override {
    if (!skipped.empty()) GTEST_SKIP() << skipped;
    class_dir = ClassNamespace::root() / "class";
    fs::remove_all(class_dir);
    const std::string quillon = ClassNamespace::install(QUILLON, std::nullopt).string();
    ClassNamespace::install(CLASS_SET_UP, std::nullopt);  // which quillon --set-up-class starts
    const ClassNamespace::Run set_up =
        ClassNamespace::run_as_root({quillon, "--set-up-class", class_dir.string(), "--teachers", "teachers"});
    ASSERT_EQ(set_up.status, 0) << set_up.out;
    probe = ClassNamespace::install(CLASS_PROBE, ClassNamespace::quillon_gid);
    geometry = ClassNamespace::install(GEOMETRY_DRILLS, ClassNamespace::quillon_gid);
    home = ClassNamespace::home(ann);
    for (const char* made : {"data", ".asoundrc", "alsa.conf", "student-library-ran", "terminfo", ".terminfo"}) {
      fs::remove_all(home / made);
    }
  }

  fs::path file_of(const ClassUser& u) const { return class_dir / std::to_string(u.uid); }
  int record(const ClassUser& u, const std::string& topic) const {
    return ClassNamespace::run(u, {probe.string(), "record", topic}).status;
  }

  // ann's environment on her terminal, with `extra` settings.
  std::vector<std::string> environment(const std::vector<std::string>& extra) const {
    std::vector<std::string> env{"PATH=/usr/bin:/bin",
                                 "TERM=xterm-256color",
                                 "HOME=" + home.string(),
                                 "XDG_DATA_HOME=" + (home / "data").string(),
                                 "XDG_CONFIG_HOME=" + (home / "config").string(),
                                 "XDG_STATE_HOME=" + (home / "state").string(),
                                 "QUILLON_BLOCK=" + platform::encode_block(platform::sample_block())};
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
  }

  // ann plays the first topic of the geometry program, sounds on, to its
  // final score (which records the result), and closes her terminal. Under
  // strace when `trace` is given: the files the program and its processes
  // look at are listed there.
  void play_topic(const std::vector<std::string>& extra, const fs::path& trace = {}) const {
    pty::Launch launch;
    launch.environment = environment(extra);
    const uid_t uid = ann.uid;
    if (trace.empty()) {
      launch.path = geometry.string();
      launch.arrange = [uid](int terminal) {
        if (::login_tty(terminal) != 0 || ::setgroups(0, nullptr) != 0 ||
            ::setresgid(ClassNamespace::users_gid, ClassNamespace::users_gid, ClassNamespace::users_gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0) {
          ::_exit(126);
        }
      };
    } else {
      // strace, as root, runs the program as ann with its group in effect.
      launch.path = "/usr/bin/strace";
      launch.arguments = {"strace", "-f",          "-qq", "-o",     trace.string(),
                          "-e",     "trace=%file", "-u",  ann.name, geometry.string()};
    }
    pty::PtyProcess p(launch);
    const auto deadline = [] { return pty::Clock::now() + std::chrono::seconds(10); };
    const struct {
      const char* keys;
      const char* shown;
    } steps[] = {{"", "Circles"}, {"\r", "Enter an answer"}, {"1\r", "to continue"}, {"\x1b", "F10-Exit"}};
    for (const auto& step : steps) {
      const std::size_t mark = p.output().size();
      p.type(step.keys);
      ASSERT_TRUE(p.wait_output(step.shown, mark, deadline())) << step.shown << ":\n" << p.output();
    }
    p.hang_up();
    ASSERT_TRUE(p.wait_exit(deadline()).has_value()) << "the program ends when its terminal hangs up";
  }
};

// The student's library is loaded by libasound at the first tone, and finds
// nothing of the program's: ann's class file holds the results her programs
// wrote, and ben's next result is recorded.
TEST_F(StudentCode, ALibraryNamedInTheAlsaConfigurationCannotTouchTheClassFile) {
  if (!fs::exists("/usr/share/alsa/alsa.conf")) GTEST_SKIP() << "no ALSA configuration (libasound2-data) here";
  if (!QUILLON_TONES_THROUGH_ALSA) GTEST_SKIP() << "this build sounds no tones through ALSA";
  const fs::path library = home / "libstudent.so";
  fs::copy_file(STUDENT_LIBRARY, library, fs::copy_options::overwrite_existing);
  give_to(library, ann);
  const std::string configuration = "pcm_type.student { lib \"" + library.string() +
                                    "\" }\n"
                                    "pcm.!default { type student }\n";
  const struct {
    const char* what;
    const char* file;
    std::vector<std::string> settings;
  } cases[] = {
      {"~/.asoundrc", ".asoundrc", {}},
      {"ALSA_CONFIG_PATH", "alsa.conf", {"ALSA_CONFIG_PATH=" + (home / "alsa.conf").string()}},
  };
  for (const auto& c : cases) {
    fs::remove_all(file_of(ann));
    fs::remove_all(home / "data");
    fs::remove_all(home / "student-library-ran");
    fs::remove_all(home / ".asoundrc");
    fs::remove_all(home / "alsa.conf");
    std::ofstream(home / c.file) << configuration;
    give_to(home / c.file, ann);
    ASSERT_EQ(record(ann, "Before"), 0) << c.what;

    play_topic(c.settings);
    const std::string found = text_of(home / "student-library-ran");
    EXPECT_NE(found, "") << c.what << ": libasound loaded the student's library";
    EXPECT_EQ(found.find(class_dir.string()), std::string::npos) << c.what << ": what it found\n" << found;
    EXPECT_EQ(topics_in(file_of(ann)), (std::vector<std::string>{"Before", "Circles"})) << c.what;
    EXPECT_EQ(text_of(file_of(ann)).find("forged"), std::string::npos) << c.what;
    EXPECT_EQ(platform::parse_results(text_of(file_of(ann))).damaged, 0) << c.what;
    EXPECT_EQ(topics_in(home / "data" / "quillon" / "results"), (std::vector<std::string>{"Before", "Circles"}))
        << c.what;
  }
  fs::remove_all(file_of(ClassNamespace::ben));
  EXPECT_EQ(record(ClassNamespace::ben, "Triangles"), 0) << "ben's result is still recorded";
  EXPECT_EQ(topics_in(file_of(ClassNamespace::ben)), std::vector<std::string>{"Triangles"});
}

// A terminal description of the student's own is not even looked at while
// the program holds the class file; without a class it is used.
TEST_F(StudentCode, TheStudentsTerminalDescriptionsAreNotReadWhileTheClassFileIsHeld) {
  if (!fs::exists("/usr/bin/strace")) GTEST_SKIP() << "strace is not installed";
  fs::path system_entry;
  for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"}) {
    if (system_entry.empty() && fs::exists(fs::path(dir) / "x" / "xterm-256color")) {
      system_entry = fs::path(dir) / "x" / "xterm-256color";
    }
  }
  if (system_entry.empty()) GTEST_SKIP() << "no xterm-256color in the system's terminal database";
  const fs::path trace = ClassNamespace::root() / "trace";
  const struct {
    const char* what;
    const char* dir;
    std::vector<std::string> settings;
  } cases[] = {
      {"TERMINFO", "terminfo", {"TERMINFO=" + (home / "terminfo").string()}},
      {"TERMINFO_DIRS", "terminfo", {"TERMINFO_DIRS=" + (home / "terminfo").string()}},
      {"~/.terminfo", ".terminfo", {}},
  };
  for (const auto& c : cases) {
    const fs::path own = home / c.dir;
    fs::create_directories(own / "x");
    fs::copy_file(system_entry, own / "x" / "xterm-256color", fs::copy_options::overwrite_existing);
    for (const fs::path& p : {own, own / "x", own / "x" / "xterm-256color"}) give_to(p, ann);
    for (const bool with_class : {true, false}) {
      ClassNamespace::write_config(with_class ? "results_directory = " + class_dir.string() + "\n" : "");
      fs::remove(trace);
      play_topic(c.settings, trace);
      const std::string looked_at = text_of(trace);
      ASSERT_NE(looked_at.find(geometry.string()), std::string::npos) << "traced: " << looked_at;
      EXPECT_EQ(looked_at.find(own.string()) != std::string::npos, !with_class)
          << c.what << (with_class ? ": looked at with the class file held\n" : ": not used without a class\n")
          << looked_at;
    }
    fs::remove_all(own);
  }
  EXPECT_EQ(topics_in(file_of(ann)), (std::vector<std::string>{"Circles", "Circles", "Circles"}));
}

}  // namespace
