/*
 * Holds the table of drill programs and searches it by name or joins its short names into a
 * phrase, in both cases walking it in menu order.
 */
#include "suite/drill_programs.h"

#include <cctype>

namespace suite {

const std::array<DrillProgram, program_count> drill_programs{{
#include "suite/drill_program_lines.inc"
}};

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter because tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<int> find_program(std::string_view name) {
  for (int i = 0; i < program_count; ++i) {
    const DrillProgram& p = drill_programs[static_cast<std::size_t>(i)];
    // The index returned counts from 0, one less than the menu digit.
    if (same_ignoring_case(name, p.short_name) || same_ignoring_case(name, p.program)) return i;
  }
  return std::nullopt;
}

std::string program_names(std::string_view between, std::string_view before_last) {
  std::string names;
  for (int i = 0; i < program_count; ++i) {
    // With ", " and " or ", three names give "a, b or c".
    if (i > 0) names += i + 1 == program_count ? before_last : between;
    names += drill_programs[static_cast<std::size_t>(i)].short_name;
  }
  return names;
}

}  // namespace suite
