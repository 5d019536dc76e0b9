// Topic 4, "Pythagorean Theorem": a hypotenuse or a leg to the nearest whole
// number (typed), or the hypotenuse of two legs among four roots (chosen).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drillkit/module.h"
#include "drillkit/question.h"
#include "drillkit/rounding.h"

namespace geometry {

inline constexpr std::string_view pythagorean_theorem_name = "Pythagorean Theorem";

using drillkit::nearest_whole;

// The answer to the hypotenuse of the legs a and b: the root of a² + b² to
// the nearest whole number. None when the legs are equal or the answer
// equals a leg (20 and 1 give 20), which would give it away: such legs are
// drawn again.
std::optional<int> hypotenuse_answer(int a, int b);
// The answer to the other leg of the hypotenuse h and the leg l: the root of
// h² - l² to the nearest whole number. None when it equals h (20 and 1) or l
// (7 and 5): such sides are drawn again.
std::optional<int> other_leg_answer(int h, int l);

// The text of choice i (1 to 4) of the hypotenuse of the legs a and b, with
// u and t the variant numbers (1 to 3) drawn together with its slot: 1 the
// root of a² + b² (correct); 2 a + b, a² + b² or the root of a² + 2b² (by u);
// 3 twice the root of |a - b|, a|a - b| or b|a - b| (by t); 4 the root of ab.
std::string hypotenuse_choice(int i, int a, int b, int u, int t);
// The square of that choice's value: twice the root of X is the root of 4X.
int hypotenuse_choice_square(int i, int a, int b, int u, int t);

class PythagoreanTheorem : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

 private:
  static drillkit::Question hypotenuse_typed(drillkit::TopicContext& drill);
  static drillkit::Question other_leg_typed(drillkit::TopicContext& drill);
  static drillkit::Question hypotenuse_chosen(drillkit::TopicContext& drill);
};

}  // namespace geometry
