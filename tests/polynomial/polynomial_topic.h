// The question-screen helpers opened on the polynomial program, and its
// wrong verdict of a typed answer (the correct root in three columns).
#pragma once

#include <string>

#include "drillkit/number_text.h"
#include "modules/polynomial/polynomial_module.h"
#include "tests/support/question_screen.h"

namespace polynomial_testing {

using testing_support::expect_choice_question;
using testing_support::expect_correct_verdict;
using testing_support::expect_typed_question;
using testing_support::expect_wrong_choice_verdict;
using testing_support::Text;

inline std::unique_ptr<testing_support::DrillHarness> open_topic(int topic_number) {
  return testing_support::open_topic(polynomial::make_module(), topic_number);
}

inline void expect_wrong_typed_verdict(const testing_support::DrillHarness& h, int value) {
  testing_support::expect_wrong_verdict(h, drillkit::picture("###", value));
}

// The texts of a choice question: the heading, the question's rows and the
// four numbered choices from column col.
inline std::vector<Text> choice_screen(Text heading, std::vector<Text> question, int col,
                                       const std::array<std::string, 4>& slots) {
  std::vector<Text> texts = {std::move(heading)};
  texts.insert(texts.end(), question.begin(), question.end());
  for (int slot = 1; slot <= 4; ++slot) {
    texts.push_back({10 + slot, col, std::to_string(slot) + ")  " + slots[static_cast<std::size_t>(slot - 1)]});
  }
  return texts;
}

}  // namespace polynomial_testing
