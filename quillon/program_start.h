// Handing the student over to a drill program: the one thing the main menu
// does both from its menu and, for --module, before it has a screen at all.
#pragma once

#include <functional>

#include "platform/handover.h"
#include "quillon/config_store.h"
#include "quillon/session.h"

namespace quillon {

// Starts drill program `program` (an index into suite::drill_programs) on `topic`
// in place of this program, remembered in the state as the program started
// last so that the next run knows who handed back; `before_start` runs just
// before the start. False, with nothing changed, when the program is not in
// the suite's directory; a failed start throws what the hand-over threw.
// Returns true only where a hand-over returns (the fakes).
bool start_drill_program(platform::Handover& handover, Session& session, const ConfigStore& store, int program,
                         int topic, const std::function<void()>& before_start);

}  // namespace quillon
