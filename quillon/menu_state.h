// What the main menu remembers between its runs besides the settings: the
// drill program it started last (to know which one hands back) and the topic
// last used in each drill program. Kept as key=value lines next to the
// settings:
//
//   version=1
//   started=trig-drills
//   intro-drills=3
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "suite/drill_programs.h"

namespace quillon {

struct MenuState {
  std::optional<int> started;                     // index into suite::drill_programs
  std::array<int, suite::program_count> topic{};  // 0: none remembered yet

  // The topic a program starts on: the one last used in it, else topic 1.
  int topic_for(int program) const;
  // Remembers the topic a program handed back, when that program has it.
  void remember_topic(int program, int topic_number);

  friend bool operator==(const MenuState&, const MenuState&) = default;
};

std::string format_menu_state(const MenuState& state);

// The state the text holds. Damage is not worth a report: an unreadable line
// or value is left out, and the program names are only ever looked up in the
// fixed list of drill programs.
MenuState parse_menu_state(std::string_view text);

}  // namespace quillon
