#include "modules/geometry/circles.h"

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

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

drillkit::Outcome Circles::next_problem(drillkit::TopicContext& drill) {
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

  // The circumference is pi r for a diameter r and 2 pi r for a radius r.
  const drillkit::PlacedChoices placed = drillkit::place_each(drill, [&](int i) { return circle_choice(i, r); });
  drillkit::show_choices(drill, placed.in_slots, 11, 7);
  const int correct = placed.slot_of[diameter ? 1 : 2];

  return drill.enter_answer(drillkit::Question::choice(correct));
}

}  // namespace geometry
