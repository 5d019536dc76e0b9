// Results collected from downloaded CSV files (--from): read back as they
// were written (a formula's quoting undone, Windows line ends), each
// result once however many files hold it, damaged lines counted, files of
// other programs refused; the period and the users chosen; and the class
// grid as text (--summary) within 79 columns.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "quillon/class_grid.h"
#include "quillon/class_grid_text.h"
#include "quillon/results_command.h"
#include "quillon/results_csv.h"
#include "tests/quillon/results_fixture.h"
#include "tests/quillon/temp_config_dir.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using platform::ResultRecord;

TEST(ResultsCsv, WhatIsPrintedIsReadBackTheSame) {
  const std::vector<ResultRecord> records{
      result("2026-12-21T15:02:09Z", "geometry-drills", 1, "Circles", 10, 8, 80),
      result("2026-12-21T15:09:00Z", "geometry-drills", 1, "=HYPERLINK(\"x\"),1", 1, 1, 100, "-ana"),
      result("2026-12-22T09:40:00Z", "trig-drills", 2, "Right \"Triangles\"", 4, 1, 25, "o'brien, k"),
  };
  std::ostringstream csv;
  print_csv(records, csv);
  ResultsCsv read = parse_results_csv(csv.str());
  EXPECT_TRUE(read.ours);
  EXPECT_EQ(read.records, records);
  EXPECT_EQ(read.damaged, 0);

  // As a spreadsheet saves it: a byte-order mark and CRLF line ends.
  std::string saved = "\xEF\xBB\xBF" + csv.str();
  for (std::size_t at = 0; (at = saved.find('\n', at)) != std::string::npos; at += 2) saved.insert(at, "\r");
  read = parse_results_csv(saved);
  EXPECT_EQ(read.records, records);

  const struct {
    const char* line;
  } damaged[] = {
      {"2026-12-21T15:02:09Z,ana,geometry-drills,1,Circles,10,8,80,60"},      // a field short
      {"2026-12-21T15:02:09Z,ana,geometry-drills,1,Circles,10,11,80,60,0"},   // more right than answered
      {"yesterday,ana,geometry-drills,1,Circles,10,8,80,60,0"},               // no time
      {"2026-12-21T15:02:09Z,ana,geometry-drills,1,\"Circles,10,8,80,60,0"},  // a quote that never closes
      {"2026-12-21T15:02:09Z,\"a\tb\",geometry-drills,1,Circles,10,8,80,60,0"},
  };
  for (const auto& d : damaged) {
    read = parse_results_csv(std::string(results_csv_header) + "\n" + d.line + "\n");
    EXPECT_TRUE(read.records.empty()) << d.line;
    EXPECT_EQ(read.damaged, 1) << d.line;
  }
  EXPECT_FALSE(parse_results_csv("name,score\nana,3\n").ours);
  EXPECT_FALSE(parse_results_csv("").ours);
}

struct FromFiles : ::testing::Test {
  TempConfigDir dir;
  std::ostringstream out;
  std::ostringstream err;

  void SetUp() override { use_utc_as_local_time(); }

  std::string csv_file(const std::string& name, const std::vector<ResultRecord>& records,
                       const std::string& more = "") {
    std::ostringstream text;
    print_csv(records, text);
    std::ofstream((dir.root / name).string()) << text.str() << more;
    return (dir.root / name).string();
  }
  int run(const ResultsOptions& options) {
    return print_results(options, {dir.root / "own", dir.root / "quillon.conf"}, out, err);
  }
};

TEST_F(FromFiles, EachResultOnceWithItsUserAndWhatWasSkipped) {
  const ResultRecord circles = result("2026-12-21T15:02:09Z", "geometry-drills", 1, "Circles", 10, 8, 80, "ana");
  const ResultRecord integers = result("2026-12-22T08:00:00Z", "intro-drills", 4, "Integers", 6, 6, 100, "ben");
  const ResultRecord again = result("2026-12-23T08:00:00Z", "intro-drills", 4, "Integers", 6, 3, 50, "ben");
  ResultsOptions options;
  // ana's download, and ben's, which a teacher was sent twice.
  options.select.from = {csv_file("ana.csv", {circles}, "garbage\n"), csv_file("ben.csv", {integers, again}),
                         csv_file("ben-again.csv", {integers})};
  EXPECT_EQ(run(options), 0);
  EXPECT_EQ(out.str(),
            "When              User  Program   Topic       Done  Score  Seconds\n"
            "2026-12-21 15:02  ana   geometry  1 Circles     10   80 %       60\n"
            "2026-12-22 08:00  ben   intro     4 Integers     6  100 %       60\n"
            "2026-12-23 08:00  ben   intro     4 Integers     6   50 %       60\n");
  EXPECT_EQ(err.str(), "quillon: 1 damaged line skipped in " + (dir.root / "ana.csv").string() + "\n");

  out.str("");
  options.select.users = {"ben"};
  options.select.until = "2026-12-22";
  options.csv = true;
  EXPECT_EQ(run(options), 0);
  EXPECT_EQ(out.str(),
            std::string(results_csv_header) + "\n2026-12-22T08:00:00Z,ben,intro-drills,4,Integers,6,6,100,60,0\n");

  out.str("");
  err.str("");
  options.select.users = {"ben", "dora"};
  EXPECT_EQ(run(options), 2);
  EXPECT_TRUE(err.str().ends_with("damaged line skipped in " + (dir.root / "ana.csv").string() +
                                  "\nquillon: no results of the user dora\n"))
      << err.str();
  EXPECT_EQ(out.str(), "");
}

TEST_F(FromFiles, AFileOfAnotherProgramOrNoneAtAllIsRefused) {
  std::ofstream((dir.root / "marks.csv").string()) << "name,mark\nana,7\n";
  ResultsOptions options;
  options.select.from = {(dir.root / "marks.csv").string()};
  EXPECT_EQ(run(options), 2);
  EXPECT_NE(err.str().find("marks.csv: not a results file of Quillon Drills"), std::string::npos) << err.str();
  err.str("");
  options.select.from = {(dir.root / "gone.csv").string()};
  EXPECT_EQ(run(options), 1);
  EXPECT_EQ(err.str(), "quillon: " + (dir.root / "gone.csv").string() + ": No such file or directory\n");
  EXPECT_EQ(out.str(), "");
}

TEST_F(FromFiles, TheSummaryIsTheClassGridAsText) {
  std::vector<ResultRecord> records;
  const char* const users[] = {"ana", "ben", "carla-with-a-long-name", "dan"};
  for (int u = 0; u < 4; ++u) {
    // Every topic of intro, polynomial, linear and geometry: 18 columns.
    for (const auto& [program, count] : {std::pair{"intro-drills", 7}, std::pair{"polynomial-drills", 3},
                                         std::pair{"linear-drills", 4}, std::pair{"geometry-drills", 4}}) {
      for (int t = 1; t <= count; ++t) {
        if (u == 3 && t > 1) continue;  // dan tried only each program's first topic
        const int p = (u * 30 + t * 7) % 101;
        records.push_back(result("2026-12-0" + std::to_string(1 + t) + "T10:00:00Z", program, t,
                                 "Topic " + std::to_string(t), 100, p, p, users[u]));
      }
    }
  }
  // ana's later try at Circles is the one shown.
  records.push_back(result("2026-12-20T10:00:00Z", "geometry-drills", 1, "Circles", 10, 10, 100, "ana"));
  ResultsOptions options;
  options.summary = true;
  options.select.from = {csv_file("class.csv", records)};
  EXPECT_EQ(run(options), 0);
  std::istringstream lines(out.str());
  std::vector<std::string> printed;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 79u) << line;
    printed.push_back(line);
  }
  // The first block: the name column as wide as "Class mean" or the widest
  // name (at most 16 columns), then as many topics as fit in 79 columns.
  ASSERT_GE(printed.size(), 7u) << out.str();
  EXPECT_EQ(printed[0], "                   I1   I2   I3   I4   I5   I6   I7   P1   P2   P3   L1   L2");
  EXPECT_EQ(printed[1], "ana                 7   14   21   28   35   42   49    7   14   21    7   14");
  EXPECT_TRUE(printed[3].starts_with("carla-with-a-lo… ")) << printed[3];
  EXPECT_EQ(printed[4], "dan                97    -    -    -    -    -    -   97    -    -   97    -");
  EXPECT_TRUE(printed[5].starts_with("Class mean ")) << printed[5];
  EXPECT_EQ(printed[6], "Students            4    3    3    3    3    3    3    4    3    3    4    3");
  // The second block, then the legend.
  const std::string text = out.str();
  EXPECT_NE(text.find("\n                   L3   L4   G1   G2   G3   G4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nana                21   28  100   14   21   28\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  G1  Circles (geometry)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  I7  Topic 7 (intro)\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace quillon
