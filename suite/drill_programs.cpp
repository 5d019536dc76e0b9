/*
 * Holds the table of drill programs and searches it row by row for a name, so that "LINEAR" and
 * "linear-drills" both give index 2.
 */
#include "suite/drill_programs.h"

#include <cctype>

namespace suite {

// The order fixes the indexes find_program returns. With fewer rows than program_count this still
// compiles, but leaves an empty row whose names match an empty string.
const std::array<DrillProgram, program_count> drill_programs{{
    {"intro", "intro-drills", "Introductory Algebra", 7},
    {"polynomial", "polynomial-drills", "Polynomial Equations", 3},
    {"linear", "linear-drills", "Linear Functions", 4},
    {"fraction", "fraction-drills", "Fractions, Ratios and Proportions", 2},
    {"trig", "trig-drills", "Trigonometry", 2},
    {"geometry", "geometry-drills", "Geometry", 4},
}};

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, and a plain char from 0x80 up may
    // be negative, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<int> find_program(std::string_view name) {
  for (int i = 0; i < program_count; ++i) {
    const DrillProgram& p = drill_programs[static_cast<std::size_t>(i)];
    if (same_ignoring_case(name, p.short_name) || same_ignoring_case(name, p.program)) return i;
  }
  return std::nullopt;
}

}  // namespace suite
