// The figures a problem holds, read from its screen: the right triangle the
// screen draws of characters, and the figure a question describes in words
// that a student would sketch (a circle, a triangle with its angles, a
// right triangle with its legs, two complementary angles, a grid to plot a
// point on).
#pragma once

#include <optional>
#include <utility>

#include "worksheet/paper_problem.h"
#include "worksheet/sheet_problem.h"

namespace worksheet {

// The right triangle the screen draws: its vertices A, B and C and the
// texts beside it (a length beside its side, an angle with its degree sign
// beside its vertex), with the row of B, where the drawing begins. Nothing
// for another drawing.
std::optional<std::pair<Figure, int>> screen_triangle(const SheetProblem& problem);

// The figure a problem's question describes, if it describes one.
std::optional<Figure> described_figure(const SheetProblem& problem);

}  // namespace worksheet
