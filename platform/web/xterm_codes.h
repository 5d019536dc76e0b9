// The codes of the browser's terminal, xterm.js: fixed, as there is no
// terminfo to ask. They are in terminfo's notation, so that the screen
// renderer takes them as it takes a terminfo entry's.
#pragma once

#include "platform/real/terminal/terminal_codes.h"

namespace platform {

// xterm.js's codes: 16 colours, the cursor styles, automatic margins.
TerminalCodes xterm_codes();

}  // namespace platform
