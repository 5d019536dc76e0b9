#include "modules/geometry/circles.h"

#include "drillkit/choices.h"
#include "drillkit/drill.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"

namespace geometry {

std::string circle_choice(int i, int r) {
  switch (i) {
    case 1:
      // Half of an odd length keeps its one decimal: 7.5 for 15.
      if (r % 2 != 0) return drillkit::picture("##.#", r / 2.0) + drillkit::chars::pi;
      return drillkit::picture("####", r / 2) + drillkit::chars::pi;
    case 2:
      return drillkit::picture("####", r) + drillkit::chars::pi;
    case 3:
      return drillkit::picture("####", 2 * r) + drillkit::chars::pi;
    default:
      // The square of 1 and of 2 would repeat choice 2 or 3; 4 and 8 stand in.
      if (r == 1) return drillkit::picture("####", 4) + drillkit::chars::pi;
      if (r == 2) return drillkit::picture("####", 8) + drillkit::chars::pi;
      return drillkit::picture("####", r * r) + drillkit::chars::pi;
  }
}

drillkit::Outcome Circles::next_problem(drillkit::Drill& drill) {
  drill.heading(4, 12, circles_name);

  const bool diameter = drill.random_int(2) - 1 == 1;
  const int r = drill.random_int(20);

  drill.print_at(7, 0, "If the ");
  drill.print(diameter ? "diameter" : "radius");
  drill.print(" of a circle is ");
  drill.print(drillkit::picture("##", r));
  drill.print(",");
  drill.print_at(8, 0, "then the circumference of the");
  drill.print_at(9, 0, "circle is");
  drill.print_at(11, 7, "1)");
  drill.print_at(12, 7, "2)");
  drill.print_at(13, 7, "3)");
  drill.print_at(14, 7, "4)");

  // The circumference is pi r for a diameter r and 2 pi r for a radius r.
  drillkit::ChoiceSlots slots;
  int correct = 0;
  for (int i = 1; i <= 4; ++i) {
    const int p = slots.take(drill);
    drill.print_at(p + 10, 11, circle_choice(i, r));
    if ((diameter && i == 2) || (!diameter && i == 3)) correct = p;
  }

  return drill.enter_answer(drillkit::Question::choice(correct));
}

}  // namespace geometry
