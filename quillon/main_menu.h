// The suite's front door: the numbered list of the drill programs, the
// settings, and the way out. A digit starts its drill program in place of
// this one; a program that cannot be started is reported on the menu.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "quillon/config_store.h"
#include "quillon/session.h"
#include "suite/drill_programs.h"

namespace quillon {

// The keys of the settings and the results screens: the two after the last
// drill program's digit ("7" and "8" with six programs).
inline constexpr char settings_key = static_cast<char>('1' + suite::program_count);
inline constexpr char results_key = static_cast<char>(settings_key + 1);
static_assert(results_key <= '9', "the main menu's keys 1 to 9 take at most seven drill programs");

class MainMenu {
 public:
  MainMenu(platform::Platform platform, Session& session, const ConfigStore& store);

  enum class Outcome {
    left,     // Esc: the student leaves the suite
    started,  // a drill program was started (returns only on a fake platform)
  };
  // The --module start first, when there is one; then the menu until the
  // student leaves or a drill program starts.
  Outcome run();

  const platform::Screen& screen() const { return screen_; }

 private:
  void show_menu();
  // Starts a drill program on a topic; false, with the report set, when it cannot.
  bool start(int program, int topic);
  void failed_start(int program, platform::ErrorKind kind, const std::exception& cause);
  void open_settings();

  platform::Platform platform_;
  Session& session_;
  const ConfigStore& store_;
  platform::Screen screen_;
};

}  // namespace quillon
