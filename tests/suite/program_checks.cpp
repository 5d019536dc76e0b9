/*
 * Runs a program on a pseudo-terminal and judges it by its exit status, its output and the
 * terminal modes it leaves. In both checks a Places is built before the PtyProgram and so
 * destroyed after it, which keeps the directory there for as long as the process object lives.
 * Each check waits for the exit before it compares the modes, since the program may still change
 * them until then.
 */
#include "tests/suite/program_checks.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/suite/pty_program.h"

bool same_modes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag && a.c_cflag == b.c_cflag;
}

// The process id keeps test processes running side by side apart. Two Places alive in one process
// would share the directory, and the second would empty it.
Places::Places() : dir_(std::filesystem::temp_directory_path() / ("suite-test-" + std::to_string(::getpid()))) {
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

Places::~Places() { std::filesystem::remove_all(dir_); }

std::vector<std::string> Places::environment() const {
  return {"XDG_CONFIG_HOME=" + dir_.string(), "XDG_STATE_HOME=" + dir_.string(), "XDG_DATA_HOME=" + dir_.string()};
}

bool Places::empty() const { return std::filesystem::is_empty(dir_); }

void expect_ends_at_once_untouched(const std::string& program) {
  const Places places;
  PtyProgram p(program, places.environment());
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status) << program << " did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_EQ(p.output(), "") << "nothing is written to the terminal";
  EXPECT_TRUE(same_modes(p.modes(), p.initial_modes()));
  EXPECT_TRUE(places.empty()) << "no settings, state or log written";
}

void expect_round_trip_through_geometry(const std::string& quillon) {
  const Places places;
  PtyProgram p(quillon, places.environment());
  ASSERT_TRUE(p.wait_output("QUILLON"));
  // The mark is taken before the key is typed, so the wait matches only later output. Without it
  // the QUILLON of the first screen would satisfy the last wait.
  std::size_t mark = p.output().size();
  p.type("6");
  ASSERT_TRUE(p.wait_output("Circles", mark)) << "the geometry program's title screen";
  mark = p.output().size();
  p.type("\x1b");
  ASSERT_TRUE(p.wait_output("Geometry", mark)) << "its topic menu";
  mark = p.output().size();
  p.type("\x1b");
  ASSERT_TRUE(p.wait_output("QUILLON", mark)) << "the main menu again";
  p.type("\x1b");
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_TRUE(same_modes(p.modes(), p.initial_modes())) << "the terminal is back in its modes";
  EXPECT_EQ(p.output().find("\x1b[?1049l"), p.output().rfind("\x1b[?1049l"))
      << "the alternate screen is left once, at the very end";
}
