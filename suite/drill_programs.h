// The drill programs of the suite, in the order of the main menu: the names
// the main menu and the worksheet program know them by. The table is made
// from the programs' registry (modules/CMakeLists.txt).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "suite/drill_program_count.h"

namespace suite {

struct DrillProgram {
  std::string_view short_name;  // as --module takes it: "intro"
  std::string_view program;     // the program's file name in the suite's directory
  std::string_view subject;     // the menu line
  int topic_count;
};

inline constexpr int program_count = QUILLON_DRILL_PROGRAM_COUNT;

// Indexed from 0; menu digit i picks drill_programs[i - 1].
extern const std::array<DrillProgram, program_count> drill_programs;

// The index of the program a name stands for: the short name or the full
// program name, without regard to case.
std::optional<int> find_program(std::string_view name);

// The short names in the table's order, joined by `between` and the last
// by `before_last`: "intro, polynomial, ... trig or geometry".
std::string program_names(std::string_view between, std::string_view before_last);

}  // namespace suite
