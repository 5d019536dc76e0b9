// A problem as texts: the lines of its question at their places, and, for a
// problem of four choices, the four answer texts with the correct one first.
// Building these texts apart from the drawing and the screen lets every
// possible problem be checked without running the program.
#pragma once

#include <string>
#include <vector>

#include "drillkit/choices.h"
#include "drillkit/signs.h"

namespace drillkit {
class TopicContext;
}

namespace fraction {

// One line of a question: code page 437 text at (row, L + col).
struct QuestionLine {
  int row;
  int col;
  std::string text;
};

using QuestionLines = std::vector<QuestionLine>;

struct ChoiceProblem {
  QuestionLines lines;
  drillkit::ChoiceTexts choices;  // the correct one first
};

struct WholeNumberProblem {
  QuestionLines lines;
  int answer;
};

void print_lines(drillkit::TopicContext& drill, const QuestionLines& lines);

// "+" for +1, "-" for -1.
inline const char* sign_of(int s) { return s > 0 ? "+" : "-"; }

using drillkit::sign_of_draw;

// A sign drawn with random_int(2).
int drawn_sign(drillkit::TopicContext& drill);

}  // namespace fraction
