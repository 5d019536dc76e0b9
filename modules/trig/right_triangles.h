// Topic 2, "Right Triangles": a ratio of an acute angle, the length of a
// side, or an acute angle to the nearest degree, of a right triangle drawn
// on the screen with some of its sides and possibly one angle given.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drillkit/module.h"
#include "drillkit/rounding.h"
#include "modules/trig/triangle_figure.h"
#include "modules/trig/trig_answer.h"
#include "modules/trig/trig_tables.h"

namespace trig {

inline constexpr std::string_view right_triangles_name = "Right Triangles";

// The sides by number: 1 AB (the hypotenuse), 2 BC (opposite A), 3 AC
// (opposite B).
inline constexpr int side_ab = 1;
inline constexpr int side_bc = 2;
inline constexpr int side_ac = 3;

using drillkit::nearest_whole;
// Whether the drawn numbers make a triangle: the hypotenuse h longer than
// both legs x (AC) and y (BC), and the rounded root of x² + y² longer than
// both too.
bool sides_accepted(int h, int x, int y);

// What one problem draws: the angle q (1 to 89), the hypotenuse h and the
// legs x (AC) and y (BC), the kind (1 ratio, 2 side, 3 angle), the function
// f, the angle w (1 A, 2 B), and the sides p1 and p2 (the side asked for and
// the side given, or the two sides known).
struct TriangleDraws {
  int q, h, x, y, kind, f, w, p1, p2;
};

// A problem: its question (the texts of rows 4 on), the figure's labels and
// what the answer entry judges against.
struct TriangleProblem {
  std::vector<std::string> question;
  TriangleLabels labels;
  TrigAnswer answer;
};

TriangleProblem right_triangle_problem(const TrigTables& tables, const TriangleDraws& draws);

class RightTriangles : public drillkit::Topic {
 public:
  explicit RightTriangles(std::shared_ptr<TrigTables> tables) : tables_(std::move(tables)) {}
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

 private:
  std::shared_ptr<TrigTables> tables_;
};

}  // namespace trig
