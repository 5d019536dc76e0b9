#include "platform/screen.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Screen, PrintWritesAtTheCursorInTheCurrentColoursAndAdvances) {
  Screen s;
  s.set_colors(14, 1);
  s.clear();
  s.locate(3, 5);
  s.print("ab");
  s.print("c");
  EXPECT_EQ(s.row_text(3).substr(4, 3), "abc");
  EXPECT_EQ(s.cursor().col, 8);
  EXPECT_EQ(s.cell(3, 6), (Cell{'b', 14, 1}));
  EXPECT_EQ(s.cell(3, 8), (Cell{' ', 14, 1}));  // cleared in the same colours
}

TEST(Screen, TextIsClippedAtBothEdgesAndNeverWraps) {
  struct Case {
    int row, col;
    const char* text;
    const char* row_start;  // first columns of the row afterwards
    const char* row_end;    // last columns of the row afterwards
  };
  const Case cases[] = {
      {1, 78, "abcdef", "     ", "abc"},  // past column 80
      {1, -2, "abcdef", "def  ", "   "},  // left of column 1
      {0, 1, "hidden", "     ", "   "},   // above the screen
      {26, 1, "hidden", "     ", "   "},  // below it
  };
  for (const Case& c : cases) {
    Screen s;
    s.locate(c.row, c.col);
    s.print(c.text);
    EXPECT_EQ(s.row_text(1).substr(0, 5), c.row_start) << c.row << "," << c.col;
    EXPECT_EQ(s.row_text(1).substr(77), c.row_end) << c.row << "," << c.col;
    EXPECT_EQ(s.row_text(2), std::string(80, ' ')) << "wrapped to the next row";
  }
}

TEST(Screen, ReadsCellsBackAndBlanksOutsideTheScreen) {
  Screen s;
  s.locate(25, 80);
  s.print("\xE3");
  EXPECT_EQ(s.code_at(25, 80), 0xE3);
  EXPECT_EQ(s.code_at(25, 81), ' ');
  EXPECT_EQ(s.code_at(0, 1), ' ');
  EXPECT_EQ(s.code_at(1, 0), ' ');
}

TEST(Screen, ColoursAreKeptInTheirRanges) {
  Screen s;
  s.set_colors(31, 9);  // a blinking foreground and an out-of-range background
  EXPECT_EQ(s.foreground(), 15);
  EXPECT_EQ(s.background(), 1);
  s.set_border(12);
  EXPECT_EQ(s.border(), 4);
}

}  // namespace
}  // namespace platform
