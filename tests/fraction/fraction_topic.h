// The question-screen helpers opened on the fraction program.
#pragma once

#include <memory>

#include "modules/fraction/fraction_module.h"
#include "tests/support/question_screen.h"

namespace fraction_testing {

inline std::unique_ptr<testing_support::DrillHarness> open_topic(int topic_number) {
  return testing_support::open_topic(fraction::make_module(), topic_number);
}

}  // namespace fraction_testing
