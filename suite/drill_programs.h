// The six drill programs of the suite, in the order of the main menu: the
// names the main menu and the worksheet program know them by.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace suite {

struct DrillProgram {
  std::string_view short_name;  // as --module takes it: "intro"
  std::string_view program;     // the program's file name in the suite's directory
  std::string_view subject;     // the menu line
  int topic_count;
};

inline constexpr int program_count = 6;

// Indexed 0..5; menu digit i picks drill_programs[i - 1].
extern const std::array<DrillProgram, program_count> drill_programs;

// The index of the program a name stands for: the short name or the full
// program name, without regard to case.
std::optional<int> find_program(std::string_view name);

}  // namespace suite
