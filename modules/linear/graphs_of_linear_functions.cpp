#include "modules/linear/graphs_of_linear_functions.h"

#include <cmath>

#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"
#include "modules/linear/text_conventions.h"

namespace linear {

namespace {

// The kinds of problem, and what they ask for: the values of random_int(2).
constexpr int slope_or_intercept = 1;
constexpr int asks_slope = 1;
constexpr int asks_x = 1;

// "+" or "-" by the sign, then the printed size: "+ 5 ", "- 5 ".
void print_signed_term(drillkit::TopicContext& drill, int sign, int size) {
  drill.print(sign > 0 ? "+" : "-");
  drill.print(drillkit::printed_number(size));
}

// "=", then the slope glued to its "x ". A minus sign keeps one blank
// between itself and the "=".
void print_equals_mx(drillkit::TopicContext& drill, const Line& line) {
  drill.print("=");
  if (line.sm < 0) step_right(drill);
  drill.print_glued(line.sm * line.m);
  drill.print("x ");
}

drillkit::Question pose_slope_or_intercept(drillkit::TopicContext& drill) {
  Line line{};
  line.m = drill.random_int(9);
  line.b = drill.random_int(9);
  line.sm = sign_of_draw(drill.random_int(2));
  line.sb = sign_of_draw(drill.random_int(2));
  const bool slope = drill.random_int(2) == asks_slope;

  drill.print_at(7, 2, "What is the ");
  drill.print(slope ? "slope" : "Y-intercept");
  drill.print(" of a line");
  drill.print_at(8, 2, "whose equation is y ");
  print_line_equation(drill, line);
  step_back(drill);
  drill.print("?");
  return drillkit::Question::whole(slope ? line.m * line.sm : line.b * line.sb, 3, 1);
}

drillkit::Question pose_point_on_graph(drillkit::TopicContext& drill) {
  Line line{};
  line.m = drill.random_int(9);
  line.b = drill.random_int(9);
  line.sm = sign_of_draw(drill.random_int(2));
  line.sb = sign_of_draw(drill.random_int(2));
  const int sp = sign_of_draw(drill.random_int(2));
  const bool find_x = drill.random_int(2) == asks_x;
  const int p = drill.random_int(20);
  const int known = p * sp;

  drill.print_at(7, 2, "If the point (");
  if (find_x) {
    drill.print("x,");
    drill.print(drillkit::printed_number(known));
  } else {
    drill.print(drillkit::printed_number(known));
    drill.print(",y");
  }
  drill.print(") is on the");
  drill.print_at(8, 2, "graph of equation y ");
  print_line_equation(drill, line);
  step_back(drill);
  drill.print(",");
  drill.print_at(9, 2, "find the value of ");
  drill.print(find_x ? "x" : "y");
  drill.print(" to two");
  drill.print_at(10, 2, "decimal places.");

  const int slope = line.m * line.sm;
  const int intercept = line.b * line.sb;
  return drillkit::Question::decimal(
      find_x ? point_x(known, slope, intercept) : static_cast<float>(slope * known + intercept), 7, 3);
}

}  // namespace

void print_line_equation(drillkit::TopicContext& drill, Line& line) {
  switch (drill.random_int(3)) {
    case 1:  // y = mx + b
      print_equals_mx(drill, line);
      print_signed_term(drill, line.sb, line.b);
      break;
    case 2:  // y + b = mx: the intercept is the opposite of the term shown
      print_signed_term(drill, line.sb, line.b);
      print_equals_mx(drill, line);
      line.sb = -line.sb;
      break;
    default:  // y + mx = b: the slope is the opposite of the term shown
      print_signed_term(drill, line.sm, line.m);
      step_back(drill);
      drill.print("x =");
      if (line.sb < 0) step_right(drill);
      drill.print(drillkit::printed_number(line.b * line.sb));
      line.sm = -line.sm;
      break;
  }
}

float point_x(int y, int slope, int intercept) {
  const float x = static_cast<float>(y - intercept) / static_cast<float>(slope);
  // The whole part of a negative number is the next whole number below it,
  // so that halves go upwards on both sides of 0.
  return std::floor(x * 100.0f + 0.5f) / 100.0f;
}

drillkit::Question GraphsOfLinearFunctions::pose(drillkit::TopicContext& drill) {
  drill.heading(4, 4, graphs_name);
  if (drill.random_int(2) == slope_or_intercept) return pose_slope_or_intercept(drill);
  return pose_point_on_graph(drill);
}

drillkit::Outcome GraphsOfLinearFunctions::next_problem(drillkit::TopicContext& drill) {
  return drill.enter_answer(pose(drill));
}

}  // namespace linear
