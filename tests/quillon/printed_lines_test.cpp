// Every line quillon prints on the command line fits an 80-column terminal
// without wrapping (79 columns): the help, the version, the messages of a bad
// command line, and the results table with long texts and the largest
// numbers a result can hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "platform/results_file.h"
#include "quillon/command_line.h"
#include "quillon/results_command.h"
#include "tests/quillon/results_fixture.h"
#include "tests/quillon/temp_config_dir.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The lines of `text` wider than 79 columns (each character of the UTF-8
// texts here takes one).
std::vector<std::string> too_wide(const std::string& text) {
  std::vector<std::string> wide;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto columns = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (columns > 79) wide.push_back(std::to_string(columns) + ": " + line);
  }
  return wide;
}

TEST(PrintedLines, HelpVersionAndEveryCommandLineErrorFitTheTerminal) {
  EXPECT_EQ(too_wide(usage_text()), std::vector<std::string>{});
  EXPECT_NE(usage_text().find("quillon-worksheet"), std::string::npos) << "the worksheet program named";
  EXPECT_EQ(too_wide(version_text()), std::vector<std::string>{});
  const std::string long_value(200, 'x');
  const std::string long_option = "--" + long_value;
  const std::vector<std::vector<std::string_view>> bad_lines = {
      {"oops"},
      {long_value},
      {long_option},
      {"--margin", "1", "--margin", "2"},
      {"--help=yes"},
      {"--time-limit"},
      {"--module", "calculus"},
      {"--module", long_value},
      {"--topic", long_value},
      {"--topic", "3"},
      {"--module", "polynomial", "--topic", "9"},
      {"--time-limit", long_value},
      {"--cursor-scale", long_value},
      {"--margin", long_value},
      {"--sound", long_value},
      {"--timer", long_value},
      {"--colors", long_value},
      {"--colors", "9999,9999,9999,9999,9999"},
      {"--colors", "15,1,1,11,12"},
      {"--results", "--since", long_value},
      {"--results", "--cursor-scale", "2"},
      {"--since", "2026-12-01"},
  };
  for (const auto& args : bad_lines) {
    const ParsedCommandLine parsed = parse_command_line(args);
    ASSERT_FALSE(parsed.line) << args[0];
    EXPECT_EQ(too_wide(command_line_error_text(parsed.error)), std::vector<std::string>{});
  }
}

TEST(PrintedLines, TheResultsTableFitsTheTerminalWhateverTheResultsHold) {
  use_utc_as_local_time();
  TempConfigDir dir;
  const std::string user = platform::current_user_name();
  const fs::path class_dir = dir.root / "class";
  const fs::path conf = dir.root / "quillon.conf";
  std::ofstream(conf) << "results_directory = " << class_dir.string() << "\n";
  constexpr int most = 999999999;
  const std::string long_topic = "Graphs of Linear Functions, with a name as long as a student cares to write";
  std::vector<platform::ResultRecord> records = {
      {"2026-12-21T15:02:09Z", user, "linear-drills", 1, "Graphs of Linear Functions", 10, 8, 80, 95, 30},
      {"2026-12-21T15:09:09Z", user, "polynomial-drills", 2, "Monomials and Polynomials", most, most, 100, most, most},
      {"2026-12-22T09:40:00Z", user, std::string(40, 'p') + "-drills", 99, long_topic, most, 0, 0, most, 0},
      {"2026-12-22T09:41:00Z", user, "trig-drills", 1, "7.5π " + std::string(100, 'T'), 4, 1, 25, 60, 0},
  };
  write_results(dir.root / "own", records);
  write_results(class_dir / std::to_string(::getuid()), records);
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "--all" : "own");
    if (all && ::geteuid() != 0) continue;  // a class directory is root's
    std::ostringstream out, err;
    ASSERT_EQ(print_results(ResultsOptions{false, false, {.all = all}}, {dir.root / "own", conf}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(too_wide(out.str()), std::vector<std::string>{}) << out.str();
    // A row keeps its numbers whole and ends a topic it cuts with "…".
    std::istringstream lines(out.str());
    std::string line;
    for (int row = 0; row <= 3; ++row) std::getline(lines, line);
    EXPECT_NE(line.find("  99 Graphs"), std::string::npos) << line;
    EXPECT_NE(line.find("…  999999999    0 %  999999999"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace quillon
