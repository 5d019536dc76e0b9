// A problem as it is printed: the screen's rows turned into lines that start
// at the problem's own left edge, the screen's blank rows closed up, the
// choices at one indent, and the notation as a page writes it (exponents
// raised, a coefficient or exponent 1 left out, |a|, blanks as in print). A
// figure (a drawing of box characters) keeps its rows and columns as drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "worksheet/sheet_problem.h"

namespace worksheet {

// A piece of a line: normal text, an exponent printed raised and smaller,
// or a fraction stacked: its numerator over a rule over its denominator.
struct Run {
  std::u32string text;
  bool raised = false;
  std::vector<Run> numerator;  // a fraction's, when not empty
  std::vector<Run> denominator;
  bool fraction() const { return !numerator.empty(); }
};
bool operator==(const Run& a, const Run& b);

// How wide a raised character is, in cells of the normal text.
inline constexpr double raised_scale = 0.65;

struct PaperLine {
  double indent = 0;        // cells from the problem's left edge
  double space_before = 0;  // in lines: the closed-up blank rows above it, and a fraction's room
  double space_after = 0;   // in lines: a fraction's room below
  std::vector<Run> runs;
  // The answer box on this line, from `box_indent`, `box_cells` wide.
  std::optional<double> box_indent;
  int box_cells = 0;
  // Whether the box reaches into the space above and below the line.
  bool box_reach_up = false;
  bool box_reach_down = false;
};

struct PaperProblem {
  std::vector<PaperLine> lines;
  bool figure = false;
  // The choices' texts as printed (for the key), 1 to 4; empty for a typed problem.
  std::vector<std::vector<Run>> choices;
};

// Indent of the choices, in cells.
inline constexpr double choice_indent = 3;
// Room to work above a typed problem's answer box, in lines.
inline constexpr double working_space = 2;

PaperProblem paper_problem(const SheetProblem& problem);

// Widest line, in cells.
double width_cells(const PaperProblem& problem);
// Height in lines.
double height_lines(const PaperProblem& problem);
// Width of runs, in cells.
double runs_cells(const std::vector<Run>& runs);

// Screen text written as a page writes it: the runs of a line outside a figure.
std::vector<Run> paper_notation(const std::u32string& text);

// Runs as plain UTF-8, a raised run after "^" ("x^10"), a fraction as
// "{x + 9}/{7}": for tests.
std::string runs_utf8(const std::vector<Run>& runs);

// The runs with every fraction written on one line again, "(x + 9)/7", as
// the key prints them: a numerator or denominator that holds an operator
// in brackets.
std::vector<Run> inline_fractions(const std::vector<Run>& runs);

// How much room above and below its line a stacked fraction takes, in lines.
inline constexpr double fraction_room = 0.55;

}  // namespace worksheet
