// quillon --module: the drill program is started before the main menu
// program touches the terminal, and comes back to the menu as from a digit;
// a program that cannot be started is reported on the menu.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "tests/suite/program_checks.h"
#include "tests/suite/pty_program.h"

namespace {

// These tests run the real programs on a pseudo-terminal, type Escape to step back through the
// screens and judge by the output collected so far. wait_output gets a mark, the output's length
// before a key is typed, so that text from an earlier screen cannot satisfy it. This helper counts
// how often a piece occurs in that output, overlapping matches included.
std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(ModuleStart, TheDrillProgramDrawsTheFirstScreenAndHandsBackToTheMenu) {
  const Places places;
  PtyProgram p("quillon", places.environment(), std::nullopt, {"--module", "geometry", "--topic", "2"});
  ASSERT_TRUE(p.wait_output("Triangles")) << p.output();
  // This sequence switches a terminal to its alternate screen, so a second one would mean that the
  // main menu had also opened its screen.
  EXPECT_EQ(count(p.output(), "\x1b[?1049h"), 1u) << "one program took the screen: the drill program";
  EXPECT_EQ(p.output().find("QUILLON"), std::string::npos) << "no screen of the main menu before it";
  std::size_t mark = p.output().size();
  p.type("\x1b");
  ASSERT_TRUE(p.wait_output("Geometry", mark)) << "its topic menu";
  mark = p.output().size();
  p.type("\x1b");
  ASSERT_TRUE(p.wait_output("QUILLON", mark)) << "the main menu";
  p.type("\x1b");
  // wait_exit may come back without a status, so that is checked before the value is used.
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  // The terminal must be left in the modes it had before two programs took turns on it.
  EXPECT_TRUE(same_modes(p.modes(), p.initial_modes()));
}

TEST(ModuleStart, AProgramMissingFromTheSuiteIsReportedOnTheMenu) {
  const Places places;
  const std::filesystem::path alone = places.dir() / "suite";
  std::filesystem::create_directories(alone);
  // Only the main program is copied, so the new directory has no geometry-drills beside it.
  std::filesystem::copy_file(std::filesystem::path(SUITE_BIN_DIR) / "quillon", alone / "quillon");
  PtyProgram p((alone / "quillon").string(), places.environment(), std::nullopt, {"--module", "geometry"});
  ASSERT_TRUE(p.wait_output("geometry-drills file not found")) << p.output();
  EXPECT_NE(p.output().find("QUILLON"), std::string::npos) << "the main menu";
  p.type("\x1b");
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status);
  // The failed start is only reported: leaving the menu afterwards still ends with status 0.
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
