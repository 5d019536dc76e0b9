#include "modules/fraction/question_lines.h"

#include "drillkit/drill.h"

namespace fraction {

void print_lines(drillkit::Drill& drill, const QuestionLines& lines) {
  for (const QuestionLine& line : lines) drill.print_at(line.row, line.col, line.text);
}

int drawn_sign(drillkit::Drill& drill) { return drill.random_int(2) == 1 ? 1 : -1; }

}  // namespace fraction
