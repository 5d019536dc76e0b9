// Topic 4, "Systems of Equations": two linear equations in x and y with
// small whole coefficients; the student types x or y.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/module.h"

namespace linear {

inline constexpr std::string_view systems_name = "Systems of Equations";

// The first draws of a system: the coefficients a and c of the first
// equation, b (a or 2a) and d of the second, the signs of the y terms as
// drawn (-1, or 0 for +1), and the sizes of the solution.
struct SystemDraws {
  int a;
  int b;
  int c;
  int d;
  int s1;
  int s2;
  int x;
  int y;
};

// Whether the first draws are drawn again: the two equations would be the
// same, or the second twice the first, and x and y would not be determined.
bool system_drawn_again(const SystemDraws& d);

// The system shown and the value asked for.
struct System {
  std::string first;   // row 10: "3x + 4y =  1 "
  std::string second;  // row 11
  bool asks_x;
  int answer;
};

// The system from its first draws and the later ones: the signs of x and of
// y, the exchange of the x and y coefficients, and whether x is asked for.
System system_of(SystemDraws d, bool negate_x, bool negate_y, bool exchange, bool asks_x);

class SystemsOfEquations : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace linear
