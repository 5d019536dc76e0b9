// Topic 3, "Absolute Values": the sum or difference of the absolute values
// of two whole numbers, typed as a whole number.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/module.h"

namespace intro {

inline constexpr std::string_view absolute_values_name = "Absolute Values";

// The expression for a and b (-20 to 20, not 0) with the operator o (1 plus,
// 2 minus), between absolute-value bars: "│-5│ - │ 12│".
std::string absolute_values_text(int a, int o, int b);
// Its value: |a| + |b| or |a| - |b|.
int absolute_values_value(int a, int o, int b);

class AbsoluteValues : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace intro
