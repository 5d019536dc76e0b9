/*
 * Plays one ratio problem: a first draw picks the kind, further draws give its numbers, and the
 * question built from them is printed and its whole answer read. Unsuitable numbers are drawn
 * again, so the count of draws varies. The order of the draws decides which problem a sequence of
 * random numbers gives.
 */
#include "modules/fraction/ratios.h"

#include <array>

#include "drillkit/topic_context.h"
#include "modules/fraction/answer_entry.h"
#include "modules/fraction/ratio_problems.h"

namespace fraction {

int ratio_kind(int draw) {
  // Draws 6 and 7 give kinds 6 and 1. The draw must lie in 1 to 16, as the index is not checked.
  static constexpr std::array<int, 16> kinds = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
  return kinds[static_cast<std::size_t>(draw - 1)];
}

namespace {

// random_int(n) drawn again until the value suits.
template <typename Suits>
int draw_until(drillkit::TopicContext& drill, int n, Suits suits) {
  int v = 0;
  // Ends only if some value from 1 to n suits.
  do {
    v = drill.random_int(n);
  } while (!suits(v));
  return v;
}

// A multiple of s from 10 to 80: s times the whole part of random_int(80)/s,
// drawn again until it is 10 or more.
int multiple_of(drillkit::TopicContext& drill, int s) {
  int v = 0;
  do {
    // Integer division rounds down: with s = 7, a draw of 80 gives 77, while 13 gives 7 and is
    // drawn again.
    v = s * (drill.random_int(80) / s);
  } while (v < 10);
  return v;
}

}  // namespace

WholeNumberProblem draw_ratio_problem(drillkit::TopicContext& drill, int kind) {
  switch (kind) {
    case 1: {
      const int a = draw_until(drill, 40, [](int v) { return v >= 10; });
      const int b = draw_until(drill, 40, [](int v) { return v >= 10; });
      const int c = draw_until(drill, 10, [](int v) { return v >= 2; });
      return tree_height(a, b, c);
    }
    case 2: {
      const int s = draw_until(drill, 20, [](int v) { return v >= 4; });
      // Heights that are multiples of s keep the shadow whole: 77 feet at s = 7 gives 11.
      const int a = multiple_of(drill, s);
      const int b = multiple_of(drill, s);
      return tree_shadow(s, a, b);
    }
    case 3: {
      const int a = draw_until(drill, 300, [](int v) { return v >= 10; });
      const int b = draw_until(drill, 6, [](int v) { return v != 1; });
      // Drawn after b, its lower bound; b is 6 at most, so 7 to 11 always suit.
      const int c = draw_until(drill, 11, [b](int v) { return v > b; });
      const int v = drill.random_int(3);
      return same_rate(a, b, c, v);
    }
    case 4: {
      const int b = draw_until(drill, 80, [](int v) { return v != 1; });
      const int c = draw_until(drill, 6, [](int v) { return v != 1; });
      return map_scale(b, c);
    }
    case 5: {
      // a stays within 2 to 8 and b within 10 to 20, so a is always the smaller share.
      const int a = draw_until(drill, 8, [](int v) { return v != 1; });
      const int b = draw_until(drill, 20, [](int v) { return v >= 10; });
      const int c = drill.random_int(8);
      const int w = drill.random_int(2);
      return ratio_and_sum(a, b, c, w);
    }
    default: {
      const int a = draw_until(drill, 19, [](int v) { return v >= 10; });
      const int b = draw_until(drill, 25, [](int v) { return v >= 10; });
      const int c = drill.random_int(5);
      const int w = drill.random_int(4);
      return proportion(a, b, c, w);
    }
  }
}

drillkit::Outcome Ratios::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 6, ratios_name);

  const WholeNumberProblem problem = draw_ratio_problem(drill, ratio_kind(drill.random_int(16)));
  print_lines(drill, problem.lines);
  return read_whole_answer(drill, problem.answer);
}

}  // namespace fraction
