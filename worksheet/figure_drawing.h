// A problem's figure drawn in lines, arcs and labels on a page: a right
// triangle, a circle with its radius or diameter, a triangle with its
// angles, two complementary angles, a coordinate grid. Every label stands
// beside what it names (a length outside its side, an angle inside its
// vertex, a vertex's letter outside the figure) with a gap to every line.
#pragma once

#include "worksheet/paper_problem.h"
#include "worksheet/sheet_layout.h"

namespace worksheet {

// The room a figure is given: its left edge, its top, its width and height, in points.
struct FigureArea {
  double x, top, width, height;
};

// Draws the figure within the area with labels of `size` points.
void draw_figure(Page& page, const Figure& figure, const FigureArea& area, double size, const FontMeasures& font);

// The gap between a label and any line, per point of the labels.
inline constexpr double label_gap = 0.3;

}  // namespace worksheet
