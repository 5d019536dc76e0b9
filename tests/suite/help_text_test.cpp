// An option's help filled into the terminal's lines: the words of a text
// made from a table of any length keep to 79 columns, the lines after the
// first under the description's column.
#include "suite/help_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "suite/drill_programs.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(OptionHelp, AShortTextStaysOnTheOptionsLine) {
  EXPECT_EQ(suite::option_help("  --topic N", 16, "the topic's number"), "  --topic N     the topic's number\n");
}

TEST(OptionHelp, ALongTextIsFilledIntoLinesUnderItsColumn) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  const std::vector<std::string> lines = lines_of(suite::option_help("  --module NAME", 23, text));
  ASSERT_GT(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("  --module NAME        word0 word1"));
  std::string words;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), suite::line_columns) << line;
    EXPECT_FALSE(line.ends_with(' ')) << line;
    words += line.substr(23) + " ";
  }
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(0, 23), std::string(23, ' '));
  EXPECT_EQ(words, text);
}

TEST(OptionHelp, ALineFullToTheLastColumnIsKept) {
  const std::string word(79 - 10, 'x');  // to the last column
  EXPECT_EQ(suite::option_help("  -a", 10, word + " yy"), "  -a      " + word + "\n          yy\n");
  EXPECT_EQ(suite::option_help("  -a", 10, "yy " + word.substr(3)), "  -a      yy " + word.substr(3) + "\n");
}

TEST(ProgramNames, EveryProgramOnceInTheTablesOrder) {
  std::string expected;
  for (int i = 0; i < suite::program_count; ++i) {
    if (i > 0) expected += i + 1 == suite::program_count ? " or " : ", ";
    expected += suite::drill_programs[static_cast<std::size_t>(i)].short_name;
  }
  EXPECT_EQ(suite::program_names(", ", " or "), expected);
  EXPECT_TRUE(suite::program_names("/", "/").starts_with("intro/polynomial/"));
}

}  // namespace
