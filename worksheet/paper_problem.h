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
// a fraction stacked: its numerator over a rule over its denominator, or a
// square root: the radical sign with its bar over the whole of `text`.
struct Run {
  std::u32string text;
  bool raised = false;
  std::vector<Run> numerator;  // a fraction's, when not empty
  std::vector<Run> denominator;
  bool radical = false;
  bool italic = false;  // a variable's letters, as maths sets them
  bool fraction() const { return !numerator.empty(); }
};
bool operator==(const Run& a, const Run& b);

// How wide a raised character is, in cells of the normal text.
inline constexpr double raised_scale = 0.65;

// A figure drawn with lines beside a problem: what the problem describes.
enum class FigureKind {
  right_triangle,  // A bottom left, B at the top, the right angle at C
  circle,          // with its radius or diameter
  triangle,        // with two of its angles given
  complementary,   // two adjacent angles making a right angle
  grid,            // a coordinate grid to plot a point on
};

struct Figure {
  FigureKind kind = FigureKind::grid;
  // The labels, UTF-8, empty where none is written: for a right triangle
  // side a (BC), side b (AC), side c (AB), angle A, angle B; for a circle
  // its radius or diameter; for a triangle its angles at the left, the
  // right and the top; for complementary angles the lower and the upper.
  std::vector<std::string> labels;
  // The shape: a right triangle's BC over AC; a triangle's angles at the
  // left and the right, in degrees; complementary angles' lower one.
  double shape = 1;
  bool to_scale = true;
  bool diameter = false;  // a circle's line is its diameter
  friend bool operator==(const Figure&, const Figure&) = default;
};

// A figure's height, in lines of its problem's text.
double figure_lines(const Figure& figure);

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
  // The box follows the line's text (it stands on the question's own line).
  bool box_after_text = false;
  // The number of lines from this one that a brace groups (a system of equations).
  int brace_lines = 0;
  // A figure on this line, which takes figure_lines() of the problem's lines.
  std::optional<Figure> drawing;
};

struct PaperProblem {
  std::vector<PaperLine> lines;
  bool figure = false;
  // The choices' texts as printed (for the key), 1 to 4; empty for a typed problem.
  std::vector<std::vector<Run>> choices;
  // The answer is an angle: the key writes it with the degree sign.
  bool angle_answer = false;
  // Room to work, in lines: above a box on a line of its own, else below the problem.
  double working_space = 0;
};

// Indent of the choices, in cells.
inline constexpr double choice_indent = 3;
// Room to work for a typed problem, in lines: the least, and for an
// equation to solve, a quadratic and a system of equations.
inline constexpr double working_space = 2;
inline constexpr double equation_working_space = 3.5;
inline constexpr double quadratic_working_space = 4.5;
inline constexpr double system_working_space = 6;
// How far a brace stands to the left of what it groups, in cells.
inline constexpr double brace_cells = 1.5;

PaperProblem paper_problem(const SheetProblem& problem);

// Widest line, in cells.
double width_cells(const PaperProblem& problem);
// Height in lines.
double height_lines(const PaperProblem& problem);
// Width of runs, in cells.
double runs_cells(const std::vector<Run>& runs);

// Screen text written as a page writes it: the runs of a line outside a figure.
std::vector<Run> paper_notation(const std::u32string& text);

// The key's entry of a typed problem: the answer as the screen's verdict
// shows it, in the page's signs, with the degree sign for an angle.
std::vector<Run> key_text(const std::string& answer_utf8, bool angle);

// A line as it reads on paper, its wording where the screen's reads oddly
// in print: "decimal places" for "decimal positions", "y-intercept",
// "in degrees", "the following equation" where an equation follows.
// `before` is the line above (a phrase may run over from it), `solving`
// whether the problem asks to solve an equation.
std::u32string paper_wording(const std::u32string& line, const std::u32string& before, bool solving);

// Runs as plain UTF-8, a raised run after "^" ("x^10"), a fraction as
// "{x + 9}/{7}", a square root as "√" and its radicand: for tests.
std::string runs_utf8(const std::vector<Run>& runs);

// The runs with every fraction written on one line again, "(x + 9)/7", as
// the key prints them.
std::vector<Run> inline_fractions(const std::vector<Run>& runs);

// How much room above and below its line a stacked fraction takes, in lines.
inline constexpr double fraction_room = 0.7;

}  // namespace worksheet
