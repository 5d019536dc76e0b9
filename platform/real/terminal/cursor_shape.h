// The old console's cursor, a range of scan lines of the character cell, as
// a terminal can show it: a thin line under the character or a block.
#pragma once

#include "platform/screen.h"

namespace platform {

enum class CursorLook { hidden, underline, block };

// The terminal's cell is taken as the cell of 8 scan lines (0 to 7) that the
// cursor size 1 was made for: there a cursor of one or two scan lines is a
// line, a taller one a block. A cursor reaching below it is of size 2, which
// on the old console only fitted the same look to a taller cell; a terminal
// cell has only the two looks, so size 2 shows them the other way round: its
// short cursor a block, its tall one a line. The two sizes so differ where a
// student can see it, and insert mode still shows in both.
CursorLook cursor_look(const Cursor& cursor);

}  // namespace platform
