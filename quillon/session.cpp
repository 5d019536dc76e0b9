/*
 * Layers the settings in rising priority: the saved ones, those a drill program handed back, then
 * the command line's. On a return by one of the two known exits it also files the topic under the
 * program marked as started and clears that mark.
 */
#include "quillon/session.h"

#include "quillon/start_block.h"

namespace quillon {

namespace {

// Why a drill program hands control back: Esc on its topic menu, or F10 on a
// final score. Both bring the student back to this menu.
constexpr int exit_topic_menu = 7;
constexpr int exit_final_score = 8;

}  // namespace

Session begin_session(const CommandLine& line, const std::optional<platform::CommonBlock>& returned,
                      const ConfigStore& store, bool results_lost) {
  Session session;
  if (results_lost) session.notice = "Results could not be saved";
  const ConfigStore::LoadedSettings loaded = store.load_settings();
  session.saved = loaded.settings;
  session.settings = loaded.settings;
  session.settings_damaged = loaded.damaged;
  session.state = store.load_state();
  if (returned) {
    session.carried = *returned;
    // `saved` stays as loaded, so values that hold only for this visit can be told from the
    // file's.
    if (auto handed_back = settings_in_block(*returned, session.settings)) session.settings = *handed_back;
    const bool came_back = returned->exit_code == exit_topic_menu || returned->exit_code == exit_final_score;
    if (came_back && session.state.started) {
      const int program = *session.state.started;
      const int topic = returned->topic_number;
      store.update_state(session.state, [program, topic](MenuState& s) {
        s.remember_topic(program, topic);
        s.started.reset();
      });
    }
  }
  session.settings = apply_overrides(session.settings, line.overrides);
  if (line.program) {
    session.start_program = line.program;
    // A topic on the command line wins over the remembered one, and counts only along with a
    // program.
    session.start_topic = line.topic ? *line.topic : session.state.topic_for(*line.program);
  }
  return session;
}

}  // namespace quillon
