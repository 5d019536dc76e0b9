// Topic 1, "Graphs of Linear Functions": the slope or the Y-intercept of a
// line from its equation (a typed whole number), or the missing coordinate
// of a point on it (a typed decimal to two places).
#pragma once

#include <string_view>

#include "drillkit/module.h"
#include "drillkit/question.h"

namespace linear {

inline constexpr std::string_view graphs_name = "Graphs of Linear Functions";

// A line as drawn: sizes m and b with their signs; its slope is m * sm, its
// Y-intercept b * sb.
struct Line {
  int m;
  int b;
  int sm;
  int sb;
};

// Prints the rest of the line's equation after the "y " already on the
// screen, in one of three forms drawn with random_int(3):
//   1  y = mx + b      2  y + b = mx      3  y + mx = b
// (each written with the signs of its terms), and turns the sign of the
// term moved to the left side, so that the line still holds the slope and
// the Y-intercept of the equation shown. Leaves the cursor after the
// equation's trailing blank.
void print_line_equation(drillkit::TopicContext& drill, Line& line);

// The x of the point (x, y) on the line y = slope x + intercept, rounded to
// two decimals with halves upwards (1.125 to 1.13, -1.125 to -1.12), in
// single precision.
float point_x(int y, int slope, int intercept);

class GraphsOfLinearFunctions : public drillkit::Topic {
 public:
  // Draws one problem, prints it and gives back what it hands over.
  drillkit::Question pose(drillkit::TopicContext& drill);
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace linear
