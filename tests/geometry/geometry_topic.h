// The question-screen helpers opened on the geometry program, and the wrong
// verdict of a typed answer in the program's five columns.
#pragma once

#include <string>

#include "drillkit/number_text.h"
#include "modules/geometry/geometry_module.h"
#include "tests/support/question_screen.h"

namespace geometry_testing {

using testing_support::expect_choice_question;
using testing_support::expect_correct_verdict;
using testing_support::expect_typed_question;
using testing_support::expect_wrong_choice_verdict;
using testing_support::Text;

inline std::unique_ptr<testing_support::DrillHarness> open_topic(int topic_number) {
  return testing_support::open_topic(geometry::make_module(), topic_number);
}

inline void expect_wrong_typed_verdict(const testing_support::DrillHarness& h, int value) {
  testing_support::expect_wrong_verdict(h, drillkit::picture("#####", value));
}

}  // namespace geometry_testing
