#include "platform/real/terminal/cursor_shape.h"

namespace platform {

CursorLook cursor_look(const Cursor& cursor) {
  if (!cursor.visible) return CursorLook::hidden;
  return cursor.last_scan - cursor.first_scan + 1 >= 3 ? CursorLook::block : CursorLook::underline;
}

}  // namespace platform
