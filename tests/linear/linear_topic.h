// The question-screen helpers opened on the linear functions program, and
// the wrong verdicts of its typed answers.
#pragma once

#include <memory>
#include <string>

#include "drillkit/number_text.h"
#include "modules/linear/linear_module.h"
#include "tests/support/question_screen.h"

namespace linear_testing {

inline std::unique_ptr<testing_support::DrillHarness> open_topic(int topic_number) {
  return testing_support::open_topic(linear::make_module(), topic_number);
}

// A draw of random_int(n) whose value a test computes.
inline testing_support::Draw draw(int n, int value) { return {n, static_cast<float>(value)}; }

// The correct whole number in five columns ("   -3").
inline void expect_wrong_whole_verdict(const testing_support::DrillHarness& h, int value) {
  testing_support::expect_wrong_verdict(h, drillkit::picture("#####", value));
}

}  // namespace linear_testing
