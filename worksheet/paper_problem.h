// A problem as it is printed: the screen's rows turned into lines that start
// at the problem's own left edge, the screen's blank rows closed up, the
// choices at one indent, the notation as a page writes it (paper_notation),
// room to work by what it asks, a system's brace, and the figure it holds
// (figure_reading) as a line of its own. A drawing of box characters other
// than the right triangle keeps its rows and columns as drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "worksheet/paper_notation.h"
#include "worksheet/sheet_problem.h"

namespace worksheet {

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

// How much room above and below its line a stacked fraction takes, in lines.
inline constexpr double fraction_room = 0.7;

}  // namespace worksheet
