// Topic 1, "Trigonometric Functions": an angle to the nearest degree from a
// function value, or the sum of two function values to two decimals.
#pragma once

#include <memory>
#include <string_view>

#include "drillkit/module.h"
#include "modules/trig/trig_answer.h"
#include "modules/trig/trig_tables.h"

namespace trig {

inline constexpr std::string_view trig_functions_name = "Trigonometric Functions";

// Half the gap between two entries, taken to four decimals: the whole part
// of (|a - b| * 5000 + 0.5), divided by 10000.
float half_gap(float a, float b);
// The shift of a shown value from a random fraction: one of 0, 0.0001, ...,
// 0.0099, each equally likely.
float shift_of(float fraction);
// The bound below which a shift of the entry of angle d keeps d the nearest
// entry, for the neighbour n picks (e = d - 1 for n = 2, else d + 1). The
// shown value moves down for n = 2 and up otherwise: towards e for the sine
// and tangent, away from it for the cosine. The bound is half the gap to e
// and half the gap to the entry the value moves towards, whichever is less;
// they differ only for the cosine with n = 1, whose gap to e is the larger.
float shift_bound(const TrigTables& tables, int f, int d, int n);
// The value shown for the entry v shifted by s: down for n = 2, else up.
float shown_value(float v, int n, float s);
// The sum of two entries taken to two decimals.
float sum_answer(const TrigTables& tables, int f1, int d1, int f2, int d2);
// The sum of the two exact values taken to two decimals.
float exact_sum_answer(const TrigTables& tables, int f1, int d1, int f2, int d2);

class TrigFunctions : public drillkit::Topic {
 public:
  explicit TrigFunctions(std::shared_ptr<TrigTables> tables) : tables_(std::move(tables)) {}
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

 private:
  TrigAnswer find_angle(drillkit::TopicContext& drill) const;
  TrigAnswer sum_of_values(drillkit::TopicContext& drill) const;

  std::shared_ptr<TrigTables> tables_;
};

}  // namespace trig
