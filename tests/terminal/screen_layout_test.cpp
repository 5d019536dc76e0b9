/*
 * Checks where the 25 by 80 screen lands in a terminal of a given size, and which sizes are
 * refused. Terminal positions count from 0 and screen rows from 1; -1 means that a row is not
 * shown.
 */
#include "platform/real/terminal/screen_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

struct Case {
  int rows, cols;
  bool fits;
  int top, left;
  int row1, row24, row25;  // terminal rows of screen rows 1, 24 and 25
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.rows << "x" << c.cols; }

class ScreenLayouts : public testing::TestWithParam<Case> {};

TEST_P(ScreenLayouts, PlaceTheScreen) {
  const Case& c = GetParam();
  const ScreenLayout layout = layout_for(c.rows, c.cols);
  EXPECT_EQ(layout.fits, c.fits);
  // Where the screen does not fit, the positions given in the case are not compared.
  if (!c.fits) return;
  EXPECT_EQ(layout.top, c.top);
  EXPECT_EQ(layout.left, c.left);
  EXPECT_EQ(layout.terminal_row(1), c.row1);
  EXPECT_EQ(layout.terminal_row(24), c.row24);
  EXPECT_EQ(layout.terminal_row(25), c.row25);
}

// Half the spare room, rounded down, goes above and to the left: 50 by 200 gives (50 - 25) / 2 =
// 12 and (200 - 80) / 2 = 60.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayouts,
                         testing::Values(Case{25, 80, true, 0, 0, 0, 23, 24},
                                         Case{50, 200, true, 12, 60, 12, 35, 36},  // centred
                                         Case{26, 81, true, 0, 0, 0, 23, 24},      // odd room goes below, right
                                         Case{24, 80, true, 0, 0, 0, -1, 23},      // row 24 gives way
                                         Case{24, 100, true, 0, 10, 0, -1, 23}, Case{23, 80, false, 0, 0, -1, -1, -1},
                                         Case{25, 79, false, 0, 0, -1, -1, -1}, Case{0, 0, false, 0, 0, -1, -1, -1}));

TEST(ScreenLayouts, RowsOutsideTheScreenAreNowhere) {
  const ScreenLayout layout = layout_for(25, 80);
  EXPECT_EQ(layout.terminal_row(0), -1);
  EXPECT_EQ(layout.terminal_row(26), -1);
}

}  // namespace
}  // namespace platform
