// The problems of a topic, taken from the drill program itself: the topic
// runs on the paper platform (no terminal, a settable clock, a time limit of
// one second) through the program's own logic. At each answer field the
// question area of the screen is kept; the answer is left to time out and the
// correct one read from the verdict line ("Correct answer is ..."); Enter
// goes on to the next problem. No module is known by name here.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "drillkit/field_setup.h"
#include "drillkit/module.h"
#include "platform/common_block.h"
#include "platform/screen.h"
#include "worksheet/sheet_problem.h"

namespace worksheet {

// Why a topic could not be printed (its problems are not ready, it failed).
struct CollectError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The first `count` problems of topic `topic` (1 = the first) of the module,
// the random numbers seeded with `seed` when the topic starts, as they are
// when the program's title screen seeds them.
std::vector<SheetProblem> collect_problems(drillkit::Module& module, int topic, int count, int seed);

// The block the topic runs under on paper: no sounds, no countdown line, a
// time limit of one second, and a colour of its own for each kind of text,
// so that a cell's colour tells the question from the furniture.
platform::CommonBlock paper_block(int topic);

// The question area of the frame shown at an answer field: the key labels'
// row, titles, prompts and the field itself blanked; a typed answer's field
// (any but a choice among four) becomes the blank to write the answer in.
SheetProblem question_area(const platform::Screen& shown, const drillkit::FieldSpec& field,
                           const platform::CommonBlock& block);

}  // namespace worksheet
