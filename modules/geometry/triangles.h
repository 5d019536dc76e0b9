// Topic 2, "Triangles": angle sums of triangles, answered as typed whole
// numbers of degrees.
#pragma once

#include <string_view>

#include "drillkit/module.h"

namespace geometry {

inline constexpr std::string_view triangles_name = "Triangles";

class Triangles : public drillkit::Topic {
 public:
  // Entered from the title screen: both fixed questions may come again.
  void start(drillkit::TopicContext& drill) override;
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

  // Whether the fixed questions (the third angle beside a complementary
  // pair, 90; an acute angle of the isosceles right triangle, 45) have been
  // asked since the topic was entered. Each comes at most once per visit.
  bool asked_complementary = false;
  bool asked_isosceles_right = false;

 private:
  int complementary_pair(drillkit::TopicContext& drill);
  int isosceles_right(drillkit::TopicContext& drill);
  static int third_angle(drillkit::TopicContext& drill);
  static int base_angles(drillkit::TopicContext& drill);
};

}  // namespace geometry
