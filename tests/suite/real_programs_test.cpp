// The built programs in a pseudo-terminal: a drill program started without
// a block ends at once and leaves the terminal as it was; the main menu
// program and the geometry program hand over to each other and back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common_block.h"
#include "platform/fake/sample_block.h"
#include "tests/suite/program_checks.h"
#include "tests/suite/pty_program.h"

namespace {

class DrillPrograms : public ::testing::TestWithParam<const char*> {};

TEST_P(DrillPrograms, WithoutABlockEndAtOnceAndTouchNothing) { expect_ends_at_once_untouched(GetParam()); }

// xterm-256color's bytes that give the terminal back: attributes off, its own
// cursor style, the cursor shown, the alternate screen left.
constexpr std::string_view given_back = "\x1b(B\x1b[m\x1b[2 q\x1b[?12l\x1b[?25h\x1b[?1049l\x1b[23;0;0t";

// What a program that ends before it takes the terminal sends: exactly the
// bytes that give the terminal back, then its message lines.
void expect_given_back_then(const PtyProgram& p, const std::string& message) {
  const std::string& out = p.output();
  EXPECT_TRUE(out.starts_with(given_back)) << testing::PrintToString(out);
  const std::string rest = out.substr(std::min(out.size(), given_back.size()));
  EXPECT_EQ(rest.find('\x1b'), std::string::npos) << "no screen was shown: " << testing::PrintToString(rest);
  EXPECT_NE(rest.find(message), std::string::npos) << testing::PrintToString(rest);
  EXPECT_TRUE(same_modes(p.modes(), p.initial_modes()));
}

// A hand-over from a program that had the terminal leaves it on the
// alternate screen: a program that cannot read the block gives the terminal
// back before its message, so the shell's own screen shows the message.
TEST_P(DrillPrograms, WithAMalformedBlockGiveTheTerminalBackAndEndWithAMessage) {
  PtyProgram p(GetParam(), {"QUILLON_BLOCK=QB1;Y;Y", "QUILLON_TERMINAL_HANDED_OVER=1"});
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
  expect_given_back_then(p, std::string(GetParam()) + ": ");
  EXPECT_NE(p.output().find("settings block"), std::string::npos) << p.output();
}

// Started by hand with a block it cannot read, no terminal was handed over:
// the program writes its one line and nothing else to the shell's terminal.
TEST_P(DrillPrograms, StartedByHandWithAMalformedBlockWriteTheMessageAlone) {
  PtyProgram p(GetParam(), {"QUILLON_BLOCK=QB1;Y;Y"});
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
  const std::string& out = p.output();
  EXPECT_TRUE(out.starts_with(std::string(GetParam()) + ": ")) << testing::PrintToString(out);
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << testing::PrintToString(out);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << testing::PrintToString(out);
  EXPECT_TRUE(same_modes(p.modes(), p.initial_modes()));
}

INSTANTIATE_TEST_SUITE_P(Suite, DrillPrograms,
                         ::testing::Values("intro-drills", "polynomial-drills", "linear-drills", "fraction-drills",
                                           "trig-drills", "geometry-drills"),
                         [](const auto& test) {
                           std::string name = test.param;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

// Every other end after a hand-over before the terminal is taken gives it
// back too: a drill program handed equal colours, the main menu program
// handed a block it cannot read.
TEST(RealPrograms, AnEarlyEndAfterAHandOverGivesTheTerminalBack) {
  platform::CommonBlock unreadable_colours = platform::sample_block();
  unreadable_colours.text_color = unreadable_colours.background_color;
  const struct {
    const char* program;
    std::string block;
    int status;
    std::string message;
  } cases[] = {
      {"geometry-drills", platform::encode_block(unreadable_colours), 0, ""},
      {"quillon", "QB1;Y;Y", 1, "quillon: "},
  };
  for (const auto& c : cases) {
    const Places places;
    std::vector<std::string> environment = places.environment();
    environment.push_back("QUILLON_BLOCK=" + c.block);
    environment.push_back("QUILLON_TERMINAL_HANDED_OVER=1");
    PtyProgram p(c.program, environment);
    const std::optional<int> status = p.wait_exit();
    ASSERT_TRUE(status) << c.program;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == c.status) << c.program;
    expect_given_back_then(p, c.message);
    if (c.message.empty()) {
      EXPECT_EQ(p.output(), given_back) << c.program;
    }
  }
}

TEST(RealPrograms, MainMenuToGeometryAndBack) { expect_round_trip_through_geometry("quillon"); }

// Types `keys` and waits for `shown` in what comes after them.
bool type_until(PtyProgram& p, std::string_view keys, std::string_view shown) {
  const std::size_t mark = p.output().size();
  p.type(keys);
  return p.wait_output(shown, mark);
}

// The cursor size is seen: size 1 shows the normal cursor as a line and the
// insert cursor as a block, size 2 the other way round, in the main menu
// program and in a drill program (the cursor styles 3 and 1).
TEST(RealPrograms, TheCursorSizeShowsAsALineOrABlock) {
  const struct {
    const char* size;
    const char* normal;
    const char* insert;
  } cases[] = {
      {"1", "\x1b[3 q", "\x1b[1 q"},
      {"2", "\x1b[1 q", "\x1b[3 q"},
  };
  for (const auto& c : cases) {
    const Places places;
    PtyProgram p("quillon", places.environment(), std::nullopt, {"--cursor-scale", c.size});
    ASSERT_TRUE(p.wait_output("Main Menu")) << p.output();
    EXPECT_TRUE(p.wait_output(c.normal)) << "size " << c.size << " on the main menu";
    ASSERT_TRUE(type_until(p, "6", "Circles"));
    const std::size_t mark = p.output().size();
    ASSERT_TRUE(type_until(p, "\r", "Enter an answer"));
    EXPECT_TRUE(p.wait_output(c.normal, mark)) << "size " << c.size << " in the answer field";
    EXPECT_TRUE(type_until(p, "\x1b[2~", c.insert)) << "size " << c.size << " inserting after Ins";
    ASSERT_TRUE(type_until(p, "\x1b", "F10-Exit"));
    ASSERT_TRUE(type_until(p, "\x1b[21~", "Main Menu"));
    p.type("\x1b");
    EXPECT_TRUE(p.wait_exit());
  }
}

// The main menu program gone while a drill program runs (removed, or an
// upgrade half done): the first Esc on the topic menu reports it, the second
// ends the program, the terminal given back, with one line on stderr.
TEST(RealPrograms, ADrillProgramWithoutItsMainMenuEndsAtTheSecondFailedReturn) {
  const Places places;
  const std::filesystem::path suite = places.dir() / "suite";
  std::filesystem::create_directories(suite);
  for (const char* program : {"quillon", "geometry-drills"}) {
    std::filesystem::copy_file(std::filesystem::path(SUITE_BIN_DIR) / program, suite / program);
  }
  PtyProgram p((suite / "quillon").string(), places.environment());
  ASSERT_TRUE(p.wait_output("Main Menu"));
  ASSERT_TRUE(type_until(p, "6", "Circles"));
  std::filesystem::remove(suite / "quillon");
  ASSERT_TRUE(type_until(p, "\x1b", "Geometry Menu"));
  ASSERT_TRUE(type_until(p, "\x1b", "quillon file not found")) << "reported on the topic menu";
  const std::size_t mark = p.output().size();
  p.type("\x1b");
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
  EXPECT_TRUE(same_modes(p.modes(), p.initial_modes()));
  const std::string tail = p.output().substr(mark);
  const std::size_t left = tail.rfind("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos) << testing::PrintToString(tail);
  EXPECT_EQ(tail.find("\x1b[?1049l"), left) << "given back once";
  EXPECT_TRUE(tail.ends_with("\x1b[?1049l\x1b[23;0;0tgeometry-drills: quillon file not found\r\n"))
      << testing::PrintToString(tail.substr(left));
}

// Started with stderr closed (`2>&-`), the main menu program and a drill
// program still show their screen and follow a resize: nothing they open
// takes stderr's number.
TEST(RealPrograms, StartedWithStderrClosedStillFollowTheTerminal) {
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("suite-stderr-" + std::to_string(getpid()));
  std::filesystem::create_directories(config);
  const std::string places[] = {"XDG_CONFIG_HOME=" + config.string(), "XDG_STATE_HOME=" + config.string()};
  platform::CommonBlock block = platform::sample_block();
  block.sound_flag = "N";
  struct Case {
    const char* program;
    std::vector<std::string> environment;
    const char* shown;
  };
  const Case cases[] = {
      {"quillon", {places[0], places[1]}, "QUILLON"},
      {"geometry-drills", {places[0], places[1], "QUILLON_BLOCK=" + platform::encode_block(block)}, "Circles"},
  };
  for (const Case& c : cases) {
    PtyProgram p(c.program, c.environment, 2);
    ASSERT_TRUE(p.wait_output(c.shown)) << c.program << ": " << p.output();
    std::size_t mark = p.output().size();
    p.resize(20, 60);
    EXPECT_TRUE(p.wait_output("Please make this window", mark)) << c.program << " follows the resize";
    mark = p.output().size();
    p.resize(25, 80);
    EXPECT_TRUE(p.wait_output(c.shown, mark)) << c.program << " shows its screen again";
  }
  std::filesystem::remove_all(config);
}

// A topic played in the geometry program to its final score and F10: its
// result is in the results file; where none can be written, the main menu
// says so once.
TEST(RealPrograms, AFinishedTopicIsRecordedOrItsLossTold) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("suite-results-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "a-file") << "no directory\n";
  for (const bool writable : {true, false}) {
    const std::filesystem::path data = writable ? dir : dir / "a-file";
    PtyProgram p("quillon", {"XDG_CONFIG_HOME=" + dir.string(), "XDG_STATE_HOME=" + dir.string(),
                             "XDG_DATA_HOME=" + data.string()});
    ASSERT_TRUE(p.wait_output("QUILLON"));
    std::size_t mark = p.output().size();
    p.type("6");
    ASSERT_TRUE(p.wait_output("Circles", mark));
    mark = p.output().size();
    p.type("\r");
    ASSERT_TRUE(p.wait_output("Enter an answer", mark));
    mark = p.output().size();
    p.type("1\r");
    ASSERT_TRUE(p.wait_output("to continue", mark));
    mark = p.output().size();
    p.type("\x1b");
    ASSERT_TRUE(p.wait_output("F10-Exit", mark)) << "the final score";
    mark = p.output().size();
    p.type("\x1b[21~");
    ASSERT_TRUE(p.wait_output("Main Menu", mark));
    EXPECT_EQ(p.output().find("Results could not be saved", mark) != std::string::npos, !writable);
    p.type("\x1b");
    ASSERT_TRUE(p.wait_exit());
  }
  std::ifstream results(dir / "quillon" / "results");
  std::string version, line, more;
  std::getline(results, version);
  std::getline(results, line);
  EXPECT_EQ(version, "quillon-results 1");
  EXPECT_NE(line.find("\tgeometry-drills\t1\tCircles\t1\t"), std::string::npos) << line;
  EXPECT_FALSE(std::getline(results, more)) << "one result";
  std::filesystem::remove_all(dir);
}

}  // namespace
