/*
 * Poses one of three kinds of square root problem, drawn anew each time with no state kept in
 * between. Each kind has a helper that draws its numbers, prints the wording and returns a
 * question holding the answer, which next_problem() passes to enter_answer(). The typed kind takes
 * its answer from root_in_thousandths(). The two chosen kinds draw perfect squares, so their
 * correct values are whole, and list four distinct numbers whose order comes from place_each().
 */
#include "modules/intro/square_roots.h"

#include <cmath>
#include <functional>
#include <string>

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace intro {

namespace {

float root(int v) { return std::sqrt(static_cast<float>(v)); }

// The value of a distractor for the bump z, raised until it differs from the
// choices before it.
int distinct_value(const std::array<int, 4>& values, int i, const std::function<int(int)>& value) {
  // Only the first i entries are compared, as the later ones are still unset zeros. Each bump adds
  // one, so the search ends after at most i bumps.
  int z = 0;
  int v = value(z);
  const auto taken = [&](int w) {
    for (int j = 0; j < i; ++j) {
      if (values[static_cast<std::size_t>(j)] == w) return true;
    }
    return false;
  };
  while (taken(v)) v = value(++z);
  return v;
}

// A perfect square k² with k from 1 to 20, drawn again until it is at least `least`.
int draw_square(drillkit::TopicContext& drill, int least) {
  // `least` must not exceed 400, or no draw could end the loop.
  int k = drill.random_int(20);
  while (k * k < least) k = drill.random_int(20);
  return k * k;
}

// A radicand after √: in two columns below 100, three from 100 on (one
// below 10 where `one_column` allows it).
std::string radical(int v, bool one_column) {
  const int columns = v < 10 && one_column ? 1 : v < 100 ? 2 : 3;
  return drillkit::chars::square_root + drillkit::in_columns(v, columns);
}

// The four values in their drawn slots, listed on rows 10 to 13.
int show_numeric_choices(drillkit::TopicContext& drill, const std::array<int, 4>& values) {
  // Three columns are enough: the largest value either kind can give is 800, from b + c with both
  // squares 400.
  const drillkit::PlacedChoices placed = drillkit::place_each(
      drill, [&](int i) { return drillkit::in_columns(values[static_cast<std::size_t>(i - 1)], 3); });
  drillkit::show_choices(drill, placed.in_slots, 10, 11);
  return placed.correct_slot;
}

}  // namespace

int root_in_thousandths(int N) {
  // The cast drops everything past the thousandths, so 8 gives 2828; its last digit 8 is removed
  // and 10 added, making 2830.
  int t = static_cast<int>(root(N) * 1000.0f);
  const int d = t % 10;
  t -= d;
  if (d > 4) t += 10;
  return t;
}

// For a = 2, b = 16, c = 25 the correct value is 13. The distractors halve b and move a to the
// other root (18), root the sum b + c (13, taken, so 14), and do that with a + 1 (19).
std::array<int, 4> radical_sum_choices(int a, int b, int c) {
  std::array<int, 4> v{};
  v[0] = nearest_whole(static_cast<float>(a) * root(b) + root(c));
  v[1] = distinct_value(v, 1, [&](int z) {
    return nearest_whole(static_cast<float>(b) * 0.5f + static_cast<float>(a) * root(c) + static_cast<float>(z));
  });
  v[2] = distinct_value(
      v, 2, [&](int z) { return nearest_whole(static_cast<float>(a) * root(b + c) + static_cast<float>(z)); });
  v[3] = distinct_value(
      v, 3, [&](int z) { return nearest_whole(static_cast<float>(a + 1) * root(b + c) + static_cast<float>(z)); });
  return v;
}

// For b = c = 4 the product is 4; the sum of the roots is also 4 and becomes 5, the root of the
// sum gives 3, and the plain sum 8.
std::array<int, 4> radical_product_choices(int b, int c) {
  std::array<int, 4> v{};
  v[0] = nearest_whole(root(b) * root(c));
  v[1] = distinct_value(v, 1, [&](int z) { return nearest_whole(root(b) + root(c) + static_cast<float>(z)); });
  v[2] = distinct_value(v, 2, [&](int z) { return nearest_whole(root(b + c) + static_cast<float>(z)); });
  v[3] = distinct_value(v, 3, [&](int z) { return b + c + z; });
  return v;
}

drillkit::Outcome SquareRoots::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 9, square_roots_name);

  switch (drill.random_int(3)) {
    case 1:
      return drill.enter_answer(root_to_hundredths(drill));
    case 2:
      return drill.enter_answer(sum_of_radicals(drill));
    default:
      return drill.enter_answer(product_of_radicals(drill));
  }
}

drillkit::Question SquareRoots::root_to_hundredths(drillkit::TopicContext& drill) {
  // Perfect squares are never asked.
  int N = drill.random_int(400);
  while (nearest_whole(root(N)) * nearest_whole(root(N)) == N) N = drill.random_int(400);
  drill.print_at(7, 2, "What is the square root of" + drillkit::printed_number(N));
  drill.print_at(8, 2, "to the nearest hundredth?");
  return drillkit::Question::decimal(static_cast<float>(root_in_thousandths(N)) / 1000.0f, 6, 3);
}

drillkit::Question SquareRoots::sum_of_radicals(drillkit::TopicContext& drill) {
  // A coefficient of 1 is drawn again, leaving 2 to 9.
  int a = drill.random_int(9);
  while (a < 2) a = drill.random_int(9);
  const int b = draw_square(drill, 10);
  const int c = draw_square(drill, 10);
  drill.print_at(
      7, 0, "What is the sum of " + drillkit::in_columns(a, 1) + radical(b, false) + " and " + radical(c, false) + "?");
  return drillkit::Question::choice(show_numeric_choices(drill, radical_sum_choices(a, b, c)));
}

drillkit::Question SquareRoots::product_of_radicals(drillkit::TopicContext& drill) {
  // The bound 2 rules out only the radicand 1, so 4 and 9 can appear here, unlike in the sum,
  // which starts at 16.
  const int b = draw_square(drill, 2);
  const int c = draw_square(drill, 2);
  // One column left of the margin; the screen clips what would fall off it.
  drill.print_at(7, -1, "What is the product of " + radical(b, true) + " and " + radical(c, true) + "?");
  return drillkit::Question::choice(show_numeric_choices(drill, radical_product_choices(b, c)));
}

}  // namespace intro
