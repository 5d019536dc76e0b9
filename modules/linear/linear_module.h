// The linear functions drill program's module: its menu, its accepted
// characters, its judging and its four topics.
//
// The four topics, one file each: graphs_of_linear_functions,
// linear_equations, literal_equations and systems_of_equations;
// text_conventions holds the step back and the step right (cursor moves
// that write nothing; print_at takes offsets from the margin) and the
// glued numbers. Each topic's next_problem() draws, prints and returns
// drill.enter_answer(question), judged by Judging::linear (a tolerance by
// magnitude, the pictures "#", "#####" and "#####.##").
//
// "Literal Equations" places its four formulas through drillkit's
// place_each (each wrong formula's column drawn once its slot is taken) and
// draws its row with draw_other_than; its start() only fills literal_table,
// and last_row (0 at start-up) lives for the whole run, kept across visits.
// The drawn rows are checked over every possible draw by parsing them back
// and solving them.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace linear {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace linear
