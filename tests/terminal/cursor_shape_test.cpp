#include "platform/real/terminal/cursor_shape.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

Cursor shaped(int first, int last, bool visible = true) {
  Cursor c;
  c.first_scan = first;
  c.last_scan = last;
  c.visible = visible;
  return c;
}

// Size 1 shows its normal cursor as a line and its insert cursor as a
// block; size 2 the other way round, so that the two sizes look different.
TEST(CursorShape, EachSizeShowsItsTwoCursorsAsTheOtherSizeDoesNot) {
  const struct {
    int k;
    CursorLook normal;
    CursorLook insert;
  } cases[] = {
      {1, CursorLook::underline, CursorLook::block},
      {2, CursorLook::block, CursorLook::underline},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cursor_look(shaped(6 * c.k, 6 * c.k + 1)), c.normal) << "k " << c.k;
    EXPECT_EQ(cursor_look(shaped(c.k + 1, 6 * c.k + 1)), c.insert) << "k " << c.k;
  }
  EXPECT_EQ(cursor_look(shaped(6, 7, false)), CursorLook::hidden);
  EXPECT_EQ(cursor_look(shaped(12, 13, false)), CursorLook::hidden);
  EXPECT_EQ(cursor_look(shaped(7, 6)), CursorLook::underline);  // an inverted range shows no block
}

}  // namespace
}  // namespace platform
