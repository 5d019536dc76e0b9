// The right triangle of the "Right Triangles" problems, drawn in text
// characters: A bottom left, B at the top, the right angle at C bottom
// right, with the lengths and the angle a problem gives beside it.
#pragma once

#include <string>

namespace drillkit {
class TopicContext;
}

namespace trig {

// The texts beside the figure, in code page 437; empty unless a problem sets
// them. A side's is the bare digits of its length; an angle's the digits
// of the angle and the degree sign, or a single blank.
struct TriangleLabels {
  std::string side_a;   // BC, right of the vertical side
  std::string side_b;   // AC, below the horizontal side
  std::string side_c;   // AB, left of the hypotenuse
  std::string angle_a;  // inside the triangle, right of A
  std::string angle_b;  // inside the triangle, below B
};

// Draws the triangle on rows 7 to 20 from column L + 18 to L + 34,
// "(not to scale)" on row 16 at L + 0, and the labels last.
void draw_triangle_figure(drillkit::TopicContext& drill, const TriangleLabels& labels);

}  // namespace trig
