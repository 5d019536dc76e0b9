// The parts every answer entry is made of, the framework's and the modules'
// own: the prompt with the "Esc-End" label before the answer is read, and
// the verdict with the continue prompt after it.
#pragma once

#include <functional>
#include <string_view>

#include "drillkit/module.h"
#include "drillkit/screen_places.h"

namespace drillkit {

class Drill;
struct Answer;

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

// The prompt at (row, L + col) in the prompt colour, then the "Esc-End"
// label in the text colour.
void show_prompt(Drill& drill, int row, int col, std::string_view prompt);

// The verdict on an answer read: right when accepts(text) says so, but an
// answer the countdown ended is wrong whatever its field shows (accepts is
// not asked). Sounds, shows and counts it, correct_answer shown after
// correct_answer_lead when wrong; then the continue prompt and its wait.
Outcome give_verdict(Drill& drill, const Answer& answer, const std::function<bool(std::string_view)>& accepts,
                     std::string_view correct_answer, const VerdictPlace& place = {});

}  // namespace drillkit
