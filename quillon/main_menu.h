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

namespace quillon {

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
