/*
 * Judges a visible cursor by its height and its lowest scan line.
 */
#include "platform/real/terminal/cursor_shape.h"

namespace platform {

namespace {

constexpr int last_scan_of_cell = 7;

}  // namespace

CursorLook cursor_look(const Cursor& cursor) {
  if (!cursor.visible) return CursorLook::hidden;
  const bool tall = cursor.last_scan - cursor.first_scan + 1 >= 3;
  const bool size_two = cursor.last_scan > last_scan_of_cell;
  // Scans 6 to 8 are tall and size two, so underline.
  return tall != size_two ? CursorLook::block : CursorLook::underline;
}

}  // namespace platform
