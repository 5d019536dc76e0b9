/*
 * Opens the drill harness on a chosen topic and checks what its screen shows. The verdict checks
 * all go through one row comparison, which lays the expected texts on blank 80-column rows, so
 * stray characters fail too. Colours are checked afterwards.
 */
#include "tests/geometry/question_screen.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "modules/geometry/geometry_module.h"

namespace geometry_testing {

using testing_support::cp;
using testing_support::DrillHarness;

std::unique_ptr<DrillHarness> open_topic(int topic_number) {
  platform::CommonBlock block = testing_support::test_block();
  block.topic_number = static_cast<std::int16_t>(topic_number);
  auto h = std::make_unique<DrillHarness>(geometry::make_module(), block);
  h->keys().enter();
  return h;
}

void expect_rows(const DrillHarness& h, int first, int last, const std::vector<Text>& texts) {
  std::vector<std::string> rows(static_cast<std::size_t>(last + 1), std::string(80, ' '));
  for (const Text& t : texts) {
    // One CP437 byte fills one column, so √169 takes four places, not its six UTF-8 bytes.
    const std::string bytes = cp(t.utf8);
    // Columns count from 1 but string positions from 0; no text may have a row beyond last, where
    // the vector ends.
    rows[static_cast<std::size_t>(t.row)].replace(static_cast<std::size_t>(h.L + t.col - 1), bytes.size(), bytes);
  }
  for (int r = first; r <= last; ++r) {
    EXPECT_EQ(platform::cp437_to_utf8(h.row(r)), platform::cp437_to_utf8(rows[static_cast<std::size_t>(r)]))
        << "row " << r;
  }
  auto& screen = const_cast<DrillHarness&>(h).drill.screen();
  for (const Text& t : texts) {
    const int colour = t.row == 4 ? h.block.title_color : h.block.text_color;
    // Only the first cell of each text is checked for colour.
    EXPECT_EQ(screen.cell(t.row, h.L + t.col).fg, colour) << "colour of \"" << t.utf8 << "\" on row " << t.row;
  }
}

void expect_correct_verdict(const DrillHarness& h) { expect_rows(h, 20, 20, {{20, 5, "Your answer is correct.   "}}); }

void expect_wrong_choice_verdict(const DrillHarness& h, int slot) {
  expect_rows(h, 20, 20, {{20, 6, "Correct answer is " + std::to_string(slot) + "."}});
}

void expect_wrong_typed_verdict(const DrillHarness& h, int value) {
  char digits[8];
  // Pads to five columns: 13 gives three blanks, then 13.
  std::snprintf(digits, sizeof digits, "%5d", value);
  expect_rows(h, 20, 20, {{20, 6, "Correct answer is " + std::string(digits) + "."}});
}

}  // namespace geometry_testing
