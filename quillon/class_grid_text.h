// `quillon --results --summary`: the class grid as text for a teacher on a
// terminal, in lines of at most 79 columns: a row per student, a column
// per topic headed by its short label ("G1"), each cell the student's
// latest percentage ("-": not tried), the class mean beneath; as many
// blocks of columns as the topics need; then the legend of the labels.
#pragma once

#include <ostream>

#include "quillon/class_grid.h"

namespace quillon {

void print_class_grid(const ClassGrid& grid, std::ostream& out);

}  // namespace quillon
