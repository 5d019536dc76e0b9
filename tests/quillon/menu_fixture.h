// The main menu on the fake platform, with its files in a fresh directory:
//
//   MenuFixture m;
//   m.keys().type("5");
//   m.run();                       // until the script ends or a program starts
//   EXPECT_EQ(m.row(8), m.line(5, "1 Introductory Algebra"));
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/fake/fake_platform.h"
#include "quillon/config_store.h"
#include "quillon/main_menu.h"
#include "quillon/session.h"
#include "suite/drill_programs.h"
#include "tests/quillon/temp_config_dir.h"
#include "tests/support/script_rule.h"

namespace quillon {

class MenuFixture {
 public:
  MenuFixture() : store(dir.quillon_dir()) {
    for (const suite::DrillProgram& p : suite::drill_programs) fake.handover.files.insert(std::string(p.program));
  }

  platform::FakeTerminal& keys() { return fake.terminal; }

  // Whether the menu may end before the script is used up.
  using Leftover = testing_support::Leftover;

  // Starts the session as main() does, then runs the menu until it waits for
  // a key the script lacks (nullopt) or ends. A menu that ends (Esc, or a
  // program started) with part of the script unplayed fails the test: a
  // check scheduled after the end would never run. A test may allow it.
  std::optional<MainMenu::Outcome> run(const CommandLine& line = {},
                                       const std::optional<platform::CommonBlock>& returned = std::nullopt,
                                       Leftover leftover = Leftover::fails) {
    session = begin_session(line, returned, store, results_lost);
    session.results_file = results_file;
    session.results_user = results_user;
    menu.emplace(fake.bundle(), session, store);
    MainMenu::Outcome outcome;
    try {
      outcome = menu->run();
    } catch (const platform::ScriptEnd&) {
      return std::nullopt;
    }
    testing_support::script_used_up(fake.terminal, leftover, "the menu ended");
    return outcome;
  }

  const platform::Screen& shown() const { return fake.terminal.shown(); }
  std::string row(int r) const { return shown().row_text(r); }
  int L() const { return session.settings.left_margin; }
  // An 80-column row holding text from column L + col.
  std::string line(int col, std::string_view text) const {
    std::string r(platform::screen_cols, ' ');
    r.replace(static_cast<std::size_t>(L() + col - 1), text.size(), text);
    return r.substr(0, platform::screen_cols);
  }
  int fg_at(int r, int col) const { return shown().cell(r, L() + col).fg; }

  TempConfigDir dir;
  ConfigStore store;
  bool results_lost = false;  // the drill program handing back lost a result
  std::optional<std::filesystem::path> results_file;
  std::string results_user;
  platform::FakePlatform fake;
  Session session;
  std::optional<MainMenu> menu;
};

}  // namespace quillon
