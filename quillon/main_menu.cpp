#include "quillon/main_menu.h"

#include "platform/error.h"
#include "platform/error_log.h"
#include "quillon/program_start.h"
#include "quillon/results_screen.h"
#include "quillon/screen_style.h"
#include "quillon/settings_file.h"
#include "quillon/settings_screen.h"
#include "suite/drill_programs.h"

namespace quillon {

namespace {

// The drill programs' rows and keys from 1, then a blank row, Settings and
// Results on their keys, and the prompt.
constexpr int first_program_row = 8;
constexpr int settings_row = first_program_row + suite::program_count + 1;
constexpr int results_row = settings_row + 1;
constexpr int prompt_row = results_row + 2;

std::string start_failure(platform::ErrorKind kind, std::string_view program) {
  switch (kind) {
    case platform::ErrorKind::file_not_found:
      return std::string(program) + " file not found";
    case platform::ErrorKind::drive_not_ready:
      return "Drive not ready";
    case platform::ErrorKind::disk_error:
      return "Disk error";
    case platform::ErrorKind::general:
      break;
  }
  return std::string(program) + " did not start";
}

}  // namespace

MainMenu::MainMenu(platform::Platform platform, Session& session, const ConfigStore& store)
    : platform_(platform), session_(session), store_(store) {}

MainMenu::Outcome MainMenu::run() {
  if (session_.start_program) {
    const int program = *session_.start_program;
    session_.start_program.reset();
    if (start(program, session_.start_topic)) return Outcome::started;
  }
  for (;;) {
    show_menu();
    const std::optional<platform::Key> typed = platform_.terminal.wait_key(std::nullopt);
    if (!typed) continue;
    const platform::Key key = *typed;
    if (key == platform::Key::escape()) return Outcome::left;
    if (key.code >= '1' && key.code < '1' + suite::program_count) {
      const int program = key.code - '1';
      if (start(program, session_.state.topic_for(program))) return Outcome::started;
    } else if (key.code == settings_key) {
      open_settings();
    } else if (key.code == results_key) {
      ResultsScreen(platform_, screen_, session_.settings, session_.results_file, session_.results_user).run();
    } else {
      refuse(platform_.speaker);
    }
  }
}

void MainMenu::show_menu() {
  ScreenStyle style(screen_, session_.settings);
  style.begin("Main Menu");
  for (int i = 0; i < suite::program_count; ++i) {
    const std::string line =
        std::to_string(i + 1) + " " + std::string(suite::drill_programs[static_cast<std::size_t>(i)].subject);
    style.print(first_program_row + i, 5, line);
  }
  style.print(settings_row, 5, std::string(1, settings_key) + " Settings");
  style.print(results_row, 5, std::string(1, results_key) + " Results");
  style.print(prompt_row, 4, "Type selection number:", session_.settings.colors.prompt);
  // Damage waits while another report is pending, as one notice fits the screen. After a failed
  // --module start the first menu tells of the start and the next one of the settings. The flag
  // goes down first, so the damaged file is set aside once.
  if (!session_.notice && session_.settings_damaged) {
    session_.settings_damaged = false;
    const std::optional<std::string> kept = store_.keep_damaged_settings();
    session_.notice =
        kept ? "Settings damaged, kept as " + *kept + "; defaults used" : "Settings damaged, defaults used";
  }
  if (session_.notice) {
    style.report(*session_.notice);
    session_.notice.reset();
  }
  style.key_label("Esc-Exit");
  style.place_cursor(prompt_row, 28);
  platform_.terminal.present(screen_);
}

// A missing program comes back as false with the state untouched, so the notice is enough. An
// exception may come after the state was saved, and needs failed_start.
bool MainMenu::start(int program, int topic) {
  try {
    // A blank screen until the drill program draws its own.
    const bool started = start_drill_program(platform_.handover, session_, store_, program, topic, [this] {
      ScreenStyle(screen_, session_.settings).blank();
      platform_.terminal.present(screen_);
    });
    if (!started) {
      session_.notice = start_failure(platform::ErrorKind::file_not_found,
                                      suite::drill_programs[static_cast<std::size_t>(program)].program);
    }
    return started;
  } catch (const platform::SuiteError& e) {
    // Caught ahead of std::exception, since its kind picks the wording of the report.
    failed_start(program, e.kind(), e);
  } catch (const std::exception& e) {
    // Anything else (no memory, a fault of ours) did not start it either.
    failed_start(program, platform::ErrorKind::general, e);
  }
  return false;
}

// The report goes on the menu, its details to the error log, and the program
// is no longer the one that will hand back.
void MainMenu::failed_start(int program, platform::ErrorKind kind, const std::exception& cause) {
  session_.notice = start_failure(kind, suite::drill_programs[static_cast<std::size_t>(program)].program);
  platform::record_error(platform_.error_log, *session_.notice, cause);
  // Without this the next run would take the program that failed for the one handing back. Nothing
  // is written when no program is marked as started.
  if (session_.state.started) store_.update_state(session_.state, [](MenuState& s) { s.started.reset(); });
}

void MainMenu::open_settings() {
  // A copy, taken before the screen runs, for the save below to compare session_.saved with.
  const Settings before = session_.saved;
  SettingsScreen settings_screen(platform_, screen_, session_.settings, session_.saved);
  if (!settings_screen.run()) return;
  // Only what this visit changed is saved; what another session saved
  // meanwhile is taken up, under what this visit set apart from the saved.
  const std::optional<Settings> now = store_.save_changed_settings(session_.saved, before);
  if (!now) {
    session_.notice = "Settings could not be saved";
    return;
  }
  // The merge needs the old session_.saved to tell what was set apart from it, so it comes before
  // the assignment that replaces it.
  session_.settings = merge_changed_settings(*now, session_.settings, session_.saved);
  session_.saved = *now;
}

}  // namespace quillon
