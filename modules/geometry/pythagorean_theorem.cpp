/*
 * Sets right-triangle problems of three kinds, picked at random: a typed hypotenuse, a typed leg,
 * or a hypotenuse chosen among four expressions. The typed kinds draw sides until the rounded
 * answer differs from the sides shown, and print only then. The chosen kind keeps the exact root,
 * so it needs no such check, but it compares squares to keep its third choice apart from the
 * others. Each kind returns a question, which next_problem passes to the answer entry.
 */
#include "modules/geometry/pythagorean_theorem.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace geometry {

namespace {

// Two different legs of 1 to 20.
struct Legs {
  int a;
  int b;
};

Legs draw_legs(drillkit::TopicContext& drill) {
  Legs legs{};
  do {
    legs.a = drill.random_int(20);
    legs.b = drill.random_int(20);
  } while (legs.b == legs.a);
  return legs;
}

std::string root(int v) { return drillkit::chars::square_root + drillkit::bare_digits(v); }

}  // namespace

std::optional<int> hypotenuse_answer(int a, int b) {
  if (a == b) return std::nullopt;
  // The legs 3 and 4 give the root of 25, so 5. The sum of squares is at most 800 for the drawn
  // legs, which a float holds exactly.
  const int c = nearest_whole(std::sqrt(static_cast<float>(a * a + b * b)));
  if (c == a || c == b) return std::nullopt;
  return c;
}

// h must not be smaller than l, or the root is taken of a negative number. For 5 and 3 the root of
// 16 gives 4.
std::optional<int> other_leg_answer(int h, int l) {
  const int c = nearest_whole(std::sqrt(static_cast<float>(h * h - l * l)));
  if (c == h || c == l) return std::nullopt;
  return c;
}

// For the legs 3 and 4, choice 1 is √25, choice 2 is 7, 25 or √41, choice 3 is 2√1, 2√3 or 2√4,
// and choice 4 is √12. A change to a variant here must also be made in hypotenuse_choice_square,
// which the check for equal values relies on.
std::string hypotenuse_choice(int i, int a, int b, int u, int t) {
  const int squares = a * a + b * b;
  const int difference = std::abs(a - b);
  switch (i) {
    case 1:
      return root(squares);
    case 2:
      if (u == 1) return drillkit::bare_digits(a + b);
      if (u == 2) return drillkit::bare_digits(squares);
      return root(a * a + 2 * b * b);
    case 3:
      if (t == 1) return "2" + root(difference);
      if (t == 2) return "2" + root(a * difference);
      return "2" + root(b * difference);
    default:
      return root(a * b);
  }
}

// Comparing squares keeps the test in whole numbers. For the legs 3 and 4 with t = 2, choice 3
// gives 4 · 3 · 1 = 12 and choice 4 gives 3 · 4 = 12, so the two are equal although their texts
// differ.
int hypotenuse_choice_square(int i, int a, int b, int u, int t) {
  const int squares = a * a + b * b;
  const int difference = std::abs(a - b);
  switch (i) {
    case 1:
      return squares;
    case 2:
      if (u == 1) return (a + b) * (a + b);
      if (u == 2) return squares * squares;
      return a * a + 2 * b * b;
    case 3:
      if (t == 1) return 4 * difference;
      if (t == 2) return 4 * a * difference;
      return 4 * b * difference;
    default:
      return a * b;
  }
}

drillkit::Outcome PythagoreanTheorem::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 6, pythagorean_theorem_name);

  switch (drill.random_int(3)) {
    case 1:
      return drill.enter_answer(hypotenuse_typed(drill));
    case 2:
      return drill.enter_answer(other_leg_typed(drill));
    default:
      return drill.enter_answer(hypotenuse_chosen(drill));
  }
}

drillkit::Question PythagoreanTheorem::hypotenuse_typed(drillkit::TopicContext& drill) {
  Legs legs{};
  std::optional<int> c;
  do {
    legs = draw_legs(drill);
    // The legs already differ, so an empty result here means that the rounded root equals one of
    // them.
    c = hypotenuse_answer(legs.a, legs.b);
  } while (!c);

  drill.print_at(7, 1, "If the legs of a right triangle");
  drill.print_at(8, 1, "are");
  drill.print(drillkit::printed_number(legs.a));
  drill.print("and");
  drill.print_glued(legs.b);
  drill.print(", then what is the");
  drill.print_at(9, 1, "length of the hypotenuse to the");
  drill.print_at(10, 1, "nearest integer?");
  return drillkit::Question::whole(*c, 5, 2);
}

drillkit::Question PythagoreanTheorem::other_leg_typed(drillkit::TopicContext& drill) {
  int h = 0;
  int l = 0;
  std::optional<int> c;
  do {
    // Below 4 no leg yields an answer: 3 with 1 rounds to 3, 3 with 2 rounds to 2, and 2 with 1
    // rounds to 2. A hypotenuse of 1 would also leave no shorter leg to draw.
    h = drill.random_int(20);
    while (h < 4) h = drill.random_int(20);
    // Staying below h keeps h² - l² positive.
    l = drill.random_int(h - 1);
    c = other_leg_answer(h, l);
  } while (!c);

  drill.print_at(7, 0, "The hypotenuse of a right triangle");
  drill.print_at(8, 0, "is");
  drill.print(drillkit::printed_number(h));
  drill.print("and one leg is ");
  drill.print(drillkit::picture("##", l));
  drill.print(".");
  drill.print_at(9, 0, "What is the length of the other");
  drill.print_at(10, 0, "leg to the nearest integer?");
  return drillkit::Question::whole(*c, 5, 2);
}

drillkit::Question PythagoreanTheorem::hypotenuse_chosen(drillkit::TopicContext& drill) {
  const Legs legs = draw_legs(drill);

  drill.print_at(7, 0, "The legs of a right triangle are");
  drill.print(drillkit::printed_number(legs.a));
  drill.print_at(8, 0, "and ");
  drill.print(drillkit::picture("##", legs.b));
  drill.print(". The length of the");
  drill.print_at(9, 0, "hypotenuse is");

  // The variants u and t are drawn with every draw of a slot; those drawn
  // with the slot taken are the ones the choice uses.
  // Twice a root can be another choice's root in value (2√3 and √12): the
  // third choice's variant is then drawn again. The others never meet.
  int u = 0;
  int t = 0;
  int second = 0;
  // The captures are references, so each call sees the u and t of that moment.
  const auto square = [&](int i) { return hypotenuse_choice_square(i, legs.a, legs.b, u, t); };
  const drillkit::PlacedChoices placed = drillkit::place_each(
      drill,
      [&](int i) {
        // The square of choice 2 is saved with the u its text uses. Drawing a slot for choice 3
        // changes u, so calling square(2) later could test a value that is not on the screen. This
        // relies on choice 2 being placed before choice 3.
        if (i == 2) second = square(2);
        while (i == 3 && (square(3) == square(1) || square(3) == second || square(3) == square(4))) {
          t = drill.random_int(3);
        }
        return hypotenuse_choice(i, legs.a, legs.b, u, t);
      },
      [&] {
        u = drill.random_int(3);
        t = drill.random_int(3);
      });
  drillkit::show_choices(drill, placed.in_slots, 11, 7);
  return drillkit::Question::choice(placed.correct_slot);
}

}  // namespace geometry
