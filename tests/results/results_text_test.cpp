// The results file's text: a line written reads back as it was; damaged
// lines are skipped and counted; the version line.
#include "platform/results_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A record is turned into text with result_line and read back one line at a time with
// parse_result_line, as a whole file with parse_results, or in pieces with ResultsLines. This one
// valid record is the base: the tests alter it, cut it short or surround it with damaged lines,
// then compare the records that survive and the count of damaged ones.
const ResultRecord ana{"2026-03-14T09:26:53Z", "ana", "geometry-drills", 1, "Circles", 10, 8, 80, 95, 30};

TEST(ResultsText, ALineReadsBackAsWrittenWithItsTextsKeptOnTheLine) {
  EXPECT_EQ(result_line(ana), "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t8\t80\t95\t30\n");
  // parse_result_line takes a line without its line feed, so the last character is cut off first.
  EXPECT_EQ(parse_result_line(result_line(ana).substr(0, result_line(ana).size() - 1)), ana);
  ResultRecord odd = ana;
  // Tab separates fields and line feed ends a record, so either one inside a topic would break the
  // line's structure. Each becomes a question mark, while the two bytes of π pass unchanged.
  odd.topic = "Tab\there\nand π";
  const std::string line = result_line(odd);
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
  EXPECT_EQ(parse_result_line(line.substr(0, line.size() - 1))->topic, "Tab?here?and π");
}

TEST(ResultsText, DamagedLinesAreSkippedAndCounted) {
  const std::string good = result_line(ana);
  const char* damaged[] = {
      "garbage",
      "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t8\t80\t95",              // a field short
      "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t8\t80\t95\t30\t1",       // a field more
      "2026-03-14 09:26:53\tana\tgeometry-drills\t1\tCircles\t10\t8\t80\t95\t30",           // not the time's form
      "2026-03-14T09:26:53Z\t\tgeometry-drills\t1\tCircles\t10\t8\t80\t95\t30",             // no user
      "2026-03-14T09:26:53Z\tana\tgeometry-drills\t0\tCircles\t10\t8\t80\t95\t30",          // no topic 0
      "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t0\t0\t0\t95\t30",            // nothing answered
      "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t11\t80\t95\t30",         // more right than answered
      "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t8\t101\t95\t30",         // over 100 %
      "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t-8\t80\t95\t30",         // a sign
      "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t8\t80\t9999999999\t30",  // too many digits
  };
  for (const char* line : damaged) EXPECT_FALSE(parse_result_line(line)) << line;

  std::string text = std::string(results_version_line) + "\n" + good;
  for (const char* line : damaged) text += std::string(line) + "\n";
  text += "\n" + good + good.substr(0, 30);  // a blank line, and a last line cut short
  const ResultsText parsed = parse_results(text);
  EXPECT_EQ(parsed.records, (std::vector<ResultRecord>{ana, ana}));
  EXPECT_EQ(parsed.damaged, static_cast<int>(std::size(damaged)) + 1);
  EXPECT_FALSE(parsed.other_version);
}

TEST(ResultsText, TheVersionLine) {
  const std::string good = result_line(ana);
  const std::string version = std::string(results_version_line) + "\n";
  EXPECT_EQ(parse_results(version + good + version + good).records.size(), 2u) << "twice: two new writers at once";
  // The version line follows a result here and is still recognized, not counted as a damaged line.
  EXPECT_EQ(parse_results(good + version).damaged, 0) << "anywhere";
  const ResultsText newer = parse_results("quillon-results 2\n" + good);
  EXPECT_TRUE(newer.other_version);
  EXPECT_TRUE(newer.records.empty()) << "a format this release does not know is not read";
  EXPECT_EQ(parse_results(good).records.size(), 1u) << "a file without it is read";
}

TEST(ResultsText, ReadPieceByPieceAsWhole) {
  const std::string good = result_line(ana);
  // The row of x is one character over the longest line allowed, so it tests the limit exactly.
  const std::string text = std::string(results_version_line) + "\n" + good + "garbage\n" +
                           std::string(ResultsLines::max_line_size + 1, 'x') + "\n" + good + good.substr(0, 30);
  // Pieces of 1 split the text at every possible place, pieces of 7 cut across fields and line
  // ends, and the last size feeds it in one go. The result must not depend on the split.
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, text.size()}) {
    std::vector<ResultRecord> records;
    ResultsLines lines([&](ResultRecord r) { records.push_back(std::move(r)); });
    for (std::size_t at = 0; at < text.size(); at += piece) lines.feed(std::string_view(text).substr(at, piece));
    // The last line has no line feed, so only finish can tell that nothing more will come and that
    // the line is cut short.
    lines.finish();
    EXPECT_EQ(records, (std::vector<ResultRecord>{ana, ana})) << piece;
    EXPECT_EQ(lines.damaged(), 3) << "garbage, a line too long to hold, the last line cut short; " << piece;
  }
}

}  // namespace
}  // namespace platform
