/*
 * Prints a question's lines in list order and turns a draw of two into a sign for the problems.
 */
#include "modules/fraction/question_lines.h"

#include "drillkit/topic_context.h"

namespace fraction {

void print_lines(drillkit::TopicContext& drill, const QuestionLines& lines) {
  for (const QuestionLine& line : lines) drill.print_at(line.row, line.col, line.text);
}

int drawn_sign(drillkit::TopicContext& drill) { return sign_of_draw(drill.random_int(2)); }

}  // namespace fraction
