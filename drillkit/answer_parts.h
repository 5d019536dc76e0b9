// What every answer entry shares, the framework's and the modules' own: the
// start of a wrong verdict's line and the place of the verdict.
#pragma once

#include <string_view>

#include "drillkit/screen_places.h"

namespace drillkit {

// The start of a wrong verdict's line; the correct answer follows it (the
// worksheet reads it back from there).
inline constexpr std::string_view correct_answer_lead = "Correct answer is ";

// Where the verdict goes: "Your answer is correct." at (row, L + right_col),
// "Correct answer is ..." at (row, L + wrong_col).
struct VerdictPlace {
  int row = places::verdict_row;
  int right_col = places::right_col;
  int wrong_col = places::wrong_col;
};

}  // namespace drillkit
