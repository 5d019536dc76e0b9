/*
 * Checks, records, prepares and hands over, in that order, because a real hand-over that succeeds
 * does not return.
 */
#include "quillon/program_start.h"

#include "quillon/start_block.h"
#include "suite/drill_programs.h"

namespace quillon {

bool start_drill_program(platform::Handover& handover, Session& session, const ConfigStore& store, int program,
                         int topic, const std::function<void()>& before_start) {
  const suite::DrillProgram& p = suite::drill_programs[static_cast<std::size_t>(program)];
  if (!handover.file_exists(p.program)) return false;
  // Saved while this program still runs; when the start throws, the caller has to take it back.
  store.update_state(session.state, [program](MenuState& s) { s.started = program; });
  if (before_start) before_start();
  handover.start(p.program, start_block(session.settings, topic, session.carried));
  return true;
}

}  // namespace quillon
