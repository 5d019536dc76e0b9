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

TEST(CursorShape, NormalIsALineAndInsertABlockForEachScale) {
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(cursor_look(shaped(6 * k, 6 * k + 1)), CursorLook::underline) << "k " << k;
    EXPECT_EQ(cursor_look(shaped(k + 1, 6 * k + 1)), CursorLook::block) << "k " << k;
  }
  EXPECT_EQ(cursor_look(shaped(6, 7, false)), CursorLook::hidden);
  EXPECT_EQ(cursor_look(shaped(7, 6)), CursorLook::underline);  // an inverted range shows no block
}

}  // namespace
}  // namespace platform
