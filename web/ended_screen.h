// What Esc on the main menu leads to in the browser. On a real machine it
// ends quillon and leaves the student at the shell; a page cannot close
// itself, so the suite says that it has ended, that the results stay in this
// browser, and starts again on Enter.
#pragma once

#include "platform/speaker.h"
#include "platform/terminal.h"
#include "quillon/settings.h"

namespace suite_web {

// Shows the screen in the settings' colours and waits for Enter (any other
// key is refused with its tone).
void show_ended_screen(platform::Terminal& terminal, platform::Speaker& speaker, const quillon::Settings& settings);

}  // namespace suite_web
