// Topic 2, "Ratios and Proportions": word problems about shadows, travel,
// maps and ratios, and a proportion to solve, each with a whole-number
// answer to type.
#pragma once

#include <string_view>

#include "drillkit/module.h"
#include "modules/fraction/question_lines.h"

namespace fraction {

inline constexpr std::string_view ratios_name = "Ratios and Proportions";

// The kind (1 to 6) of a draw of random_int(16): kinds 1 to 5 three times
// each, the proportion (6) once.
int ratio_kind(int draw);

// Draws the numbers of a problem of the kind, in their order.
WholeNumberProblem draw_ratio_problem(drillkit::TopicContext& drill, int kind);

class Ratios : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace fraction
