// A program started by a hand-over finds the terminal as the program before
// it left it: still on the alternate screen, in its own modes, with the
// colours and cursor style that program set. One that ends before taking the
// terminal over itself (a block it cannot read, say from another version
// during an upgrade) gives it back here as a shell expects.
#pragma once

namespace platform {

// Sends the bytes a normal end sends (attributes off, the terminal's own
// cursor style, the cursor shown, the alternate screen left) and puts the
// modes and file status flags found back, never blocking on a stalled
// terminal. Does nothing without a terminal or a known terminal type, nor
// once this program has taken the terminal over itself: that gives it back
// on its own way out.
void give_back_handed_over_terminal();

}  // namespace platform
