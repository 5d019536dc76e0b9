/*
 * Asks for one of two angles that add up to 90 degrees, given their ratio. A drawn code becomes a
 * ratio, the ratio a pair of angles, and the pair four choice values, which are then placed in
 * random slots. The ratio code is kept between problems so that the next draw can avoid it.
 */
#include "modules/geometry/complementary_angles.h"

#include <algorithm>
#include <cstdlib>

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"

namespace geometry {

namespace {

// Which angle the question asks for: the values of random_int(2).
constexpr int smaller = 1;
constexpr int larger = 2;

}  // namespace

Ratio ratio_of_code(int code) {
  if (code <= 8) return {code, 9 - code};
  if (code == 9) return {1, 1};
  if (code == 10) return {1, 2};
  return {1, 5};
}

AnglePair angle_pair(Ratio ratio) {
  // 90 m / (m + n) to the nearest whole number.
  const int p = (180 * ratio.m + ratio.m + ratio.n) / (2 * (ratio.m + ratio.n));
  // The 65 only feeds the choices: with 45 and 65 they are 55, 65, 45 and 20, where a second 45
  // would make choices 2 and 3 the same.
  if (p == 45) return {45, 65};
  return {p, 90 - p};
}

int complementary_choice(int i, AnglePair angles) {
  const int p = angles.p;
  const int q = angles.q;
  switch (i) {
    case 1: {
      const int v = p + 10;
      // For 4:5 the angles are 40 and 50, so p + 10 would repeat the larger one; it becomes 45.
      return v == q ? v - 5 : v;
    }
    case 2:
      return std::max(p, q);
    case 3:
      return std::min(p, q);
    default: {
      const int v = std::abs(p - q);
      // For 1:2 the angles are 30 and 60 and their difference is 30 again, so 35 is shown.
      return v == p || v == q || v == p + 10 ? v + 5 : v;
    }
  }
}

drillkit::Outcome ComplementaryAngles::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 6, complementary_angles_name);

  const int code = drillkit::draw_other_than(drill, 11, last_ratio_code);
  last_ratio_code = code;
  const Ratio ratio = ratio_of_code(code);
  const AnglePair angles = angle_pair(ratio);
  // Equal parts ask for each angle; with the second 45 shown as 65, the
  // correct choice is the smaller one, 45.
  const bool each = ratio.m == ratio.n;
  // Equal parts skip this draw and count as the smaller angle, which leads to choice 3, the 45.
  const int asked = each ? smaller : drill.random_int(2);

  drill.print_at(7, 0, "Two complementary angles are of");
  drill.print_at(8, 0, "the ratio ");
  drill.print(drillkit::picture("#", ratio.m) + ":" + drillkit::picture("#", ratio.n) + ".  What is the measure,");
  drill.print_at(9, 0, "in degrees, of ");
  if (each) {
    drill.print("each");
  } else {
    drill.print("the ");
    drill.print(asked == larger ? "larger" : "smaller");
  }
  drill.print(" angle?");

  const drillkit::PlacedChoices placed =
      drillkit::place_each(drill, [&](int i) { return drillkit::picture("##", complementary_choice(i, angles)); });
  drillkit::show_choices(drill, placed.in_slots, 11, 10);
  // slot_of counts from 0, so index 1 is choice 2, the larger angle, and index 2 is choice 3, the
  // smaller.
  const int correct = placed.slot_of[asked == larger ? 1 : 2];

  return drill.enter_answer(drillkit::Question::choice(correct));
}

}  // namespace geometry
