// Helpers of the geometry tests: the harness opened on a topic, and the
// comparison of screen rows with the texts a question should show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/drill_harness.h"

namespace geometry_testing {

// A harness whose block names the topic; Enter on its title screen is
// already typed, so the first problem comes at once.
std::unique_ptr<testing_support::DrillHarness> open_topic(int topic_number);

// One text of a screen: UTF-8 at (row, L + col).
struct Text {
  int row;
  int col;
  std::string utf8;
};

// Rows first to last must read as exactly these texts, blanks elsewhere;
// texts on row 4 (the heading) in title_color, the others in text_color.
void expect_rows(const testing_support::DrillHarness& h, int first, int last, const std::vector<Text>& texts);

// Rows 1 to 13 of a typed question, 1 to 16 of a choice question (the rows
// above the answer prompt).
inline void expect_typed_question(const testing_support::DrillHarness& h, const std::vector<Text>& texts) {
  expect_rows(h, 1, 13, texts);
}
inline void expect_choice_question(const testing_support::DrillHarness& h, const std::vector<Text>& texts) {
  expect_rows(h, 1, 16, texts);
}

// Row 20 after a correct answer, after a wrong choice (the correct slot),
// and after a wrong typed answer (the correct value in five columns).
void expect_correct_verdict(const testing_support::DrillHarness& h);
void expect_wrong_choice_verdict(const testing_support::DrillHarness& h, int slot);
void expect_wrong_typed_verdict(const testing_support::DrillHarness& h, int value);

}  // namespace geometry_testing
