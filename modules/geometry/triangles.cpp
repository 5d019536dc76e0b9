/*
 * Asks for an angle of a triangle and takes a whole number of degrees. Two of the four question
 * kinds have fixed wording and a fixed answer; the other two draw their angles. Each kind prints
 * its own text and returns the answer, which next_problem hands to the answer entry. The two flags
 * bar a fixed question from returning until start clears them.
 */
#include "modules/geometry/triangles.h"

#include <string>

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace geometry {

namespace {

// An angle of 10 to 80 degrees.
int draw_angle(drillkit::TopicContext& drill) {
  int a = drill.random_int(80);
  while (a < 10) a = drill.random_int(80);
  return a;
}

// An even angle of 10 to 80 degrees, so that half the rest of 180 is whole.
int draw_even_angle(drillkit::TopicContext& drill) {
  // Odd values are refused as well as small ones: a vertex angle of 35 would leave base angles of
  // 72.5, which cannot be typed as a whole number.
  int a = drill.random_int(80);
  while (a % 2 != 0 || a < 10) a = drill.random_int(80);
  return a;
}

std::string degrees(int a) { return drillkit::picture("##", a) + drillkit::chars::degree; }

}  // namespace

void Triangles::start(drillkit::TopicContext&) {
  asked_complementary = false;
  asked_isosceles_right = false;
}

// The redraw of the kind can end even when both flags are set, because kinds 3 and 4 are never
// barred.
drillkit::Outcome Triangles::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 11, triangles_name);

  // A fixed question already asked in this visit is drawn again.
  int kind = drill.random_int(4);
  while ((kind == 1 && asked_complementary) || (kind == 2 && asked_isosceles_right)) kind = drill.random_int(4);

  int value = 0;
  switch (kind) {
    case 1:
      value = complementary_pair(drill);
      break;
    case 2:
      value = isosceles_right(drill);
      break;
    case 3:
      value = third_angle(drill);
      break;
    default:
      value = base_angles(drill);
      break;
  }

  return drill.enter_answer(drillkit::Question::whole(value, 5, 2));
}

int Triangles::complementary_pair(drillkit::TopicContext& drill) {
  // Set when the question is asked, not when it is answered, so a wrong answer does not bring it
  // back in the same visit.
  asked_complementary = true;
  drill.print_at(7, 1, "If two angles of a triangle are");
  drill.print_at(8, 1, "complementary, how many degrees");
  drill.print_at(9, 1, "are there in the third angle?");
  return 90;
}

int Triangles::isosceles_right(drillkit::TopicContext& drill) {
  asked_isosceles_right = true;
  drill.print_at(7, 2, "In a right triangle, the acute");
  drill.print_at(8, 2, "angles are equal.  What is the");
  drill.print_at(9, 2, "measure in degree of one acute");
  drill.print_at(10, 2, "angle?");
  return 45;
}

int Triangles::third_angle(drillkit::TopicContext& drill) {
  const int a = draw_angle(drill);
  const int b = draw_angle(drill);
  drill.print_at(7, 1, "If two angles of a triangle are");
  drill.print_at(8, 1, degrees(a) + " and " + degrees(b) + ", what is the measure,");
  drill.print_at(9, 1, "in degrees, of the third angle?");
  // Both angles are 10 to 80, so the third lies between 20 and 160 and the triangle is possible.
  // 50 and 70 leave 60.
  return 180 - a - b;
}

int Triangles::base_angles(drillkit::TopicContext& drill) {
  const int a = draw_even_angle(drill);
  drill.print_at(7, 1, "The measure of the vertex angle");
  drill.print_at(8, 1, "of an isosceles triangle is " + degrees(a) + ".");
  drill.print_at(9, 1, "What is the measure, in degrees,");
  drill.print_at(10, 1, "of each base angle?");
  // A vertex angle of 40 leaves 140 for two equal angles, 70 each.
  return (180 - a) / 2;
}

}  // namespace geometry
