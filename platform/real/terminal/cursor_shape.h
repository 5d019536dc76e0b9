// The old console's cursor, a range of scan lines of the character cell, as
// a terminal can show it: a thin line under the character or a block.
#pragma once

#include "platform/screen.h"

namespace platform {

enum class CursorLook { hidden, underline, block };

// A cursor of one or two scan lines is a line; a taller one is a block.
CursorLook cursor_look(const Cursor& cursor);

}  // namespace platform
