/*
 * Builds the rows a test expects as full 80-column strings and compares them with the harness's
 * screen, so stray characters fail as well as missing ones. The verdict and time-up checks go
 * through expect_rows; the score and menu checks read single texts through expect_text.
 */
#include "tests/support/question_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

std::unique_ptr<DrillHarness> open_topic(std::unique_ptr<drillkit::Module> module, int topic_number) {
  platform::CommonBlock block = test_block();
  block.topic_number = static_cast<std::int16_t>(topic_number);
  auto h = std::make_unique<DrillHarness>(std::move(module), block);
  h->keys().enter();
  return h;
}

// Each text's row must lie in 0 to last, since it indexes the rows built here; where texts
// overlap, the later one wins.
void expect_rows(const DrillHarness& h, int first, int last, const std::vector<Text>& texts, int heading_row) {
  std::vector<std::string> rows(static_cast<std::size_t>(last + 1), std::string(80, ' '));
  for (const Text& t : texts) {
    const std::string bytes = cp(t.utf8);
    // Columns count from 1, the string from 0: with L 10 and col 5 the text starts at index 14.
    rows[static_cast<std::size_t>(t.row)].replace(static_cast<std::size_t>(h.L + t.col - 1), bytes.size(), bytes);
  }
  for (int r = first; r <= last; ++r) {
    EXPECT_EQ(platform::cp437_to_utf8(h.row(r)), platform::cp437_to_utf8(rows[static_cast<std::size_t>(r)]))
        << "row " << r;
  }
  for (const Text& t : texts) {
    const int colour = t.row == heading_row ? h.block.title_color : h.block.text_color;
    // Only the foreground of a text's first cell is compared.
    EXPECT_EQ(h.shown().cell(t.row, h.L + t.col).fg, colour) << "colour of \"" << t.utf8 << "\" on row " << t.row;
  }
}

void expect_correct_verdict(const DrillHarness& h) { expect_rows(h, 20, 20, {{20, 5, "Your answer is correct.   "}}); }

void expect_wrong_choice_verdict(const DrillHarness& h, int slot) {
  expect_rows(h, 20, 20, {{20, 6, "Correct answer is " + std::to_string(slot) + "."}});
}

void expect_wrong_verdict(const DrillHarness& h, const std::string& shown_answer) {
  expect_rows(h, 20, 20, {{20, 6, "Correct answer is " + shown_answer + "."}});
}

void expect_time_up(const DrillHarness& h, bool timed_out) {
  if (timed_out) {
    expect_rows(h, 21, 21, {{21, 6, "Time is up."}});
  } else {
    expect_rows(h, 21, 21, {});
  }
}

void expect_text(const DrillHarness& h, int row, int col, const std::string& utf8) {
  const std::string bytes = cp(utf8);
  // The length is that of the converted bytes, one per cell; a box character takes three bytes in
  // UTF-8.
  EXPECT_EQ(platform::cp437_to_utf8(h.at(row, col, static_cast<int>(bytes.size()))), utf8) << "row " << row;
}

void expect_current_score(DrillHarness& h, int answered, std::optional<int> correct) {
  const auto count = [](int n) {
    const std::string digits = std::to_string(n);
    // Right-aligned in five columns, 12 as "   12"; the min keeps the unsigned subtraction from
    // wrapping on longer numbers.
    return std::string(5 - std::min<std::size_t>(5, digits.size()), ' ') + digits;
  };
  // The numbers and count are copied because the check runs after this function has returned; h is
  // held by reference and must still exist then.
  h.keys().fkey(4).check([&h, answered, correct, count](const platform::Screen&) {
    expect_text(h, 6, 9, "Current Score");
    expect_text(h, 11, 6, "Number answered:" + count(answered));
    if (correct) expect_text(h, 14, 6, "Number correct: " + count(*correct));
  });
}

void expect_topic_menu(const DrillHarness& h, const std::string& menu_title, int title_offset,
                       const std::vector<std::string>& topic_names) {
  expect_text(h, 4, 9, "QUILLON DRILLS");
  expect_text(h, 6, title_offset, menu_title);
  int row = 8;
  for (const std::string& name : topic_names) {
    expect_text(h, row, 5, std::to_string(row - 7) + " " + name);
    ++row;
  }
  EXPECT_EQ(h.row(row), std::string(80, ' ')) << "row " << row;
}

void expect_whole_run_handed_back(DrillHarness& h, int last_topic) {
  EXPECT_TRUE(h.run());
  EXPECT_TRUE(h.random.done());
  EXPECT_TRUE(h.keys().script_done());
  // Ends the function here on a mismatch, so that starts[0] is not read from an empty list.
  ASSERT_EQ(h.fake.handover.starts.size(), 1u);
  EXPECT_EQ(h.fake.handover.starts[0].program, "QUILLON");
  EXPECT_EQ(h.fake.handover.starts[0].block.exit_code, 7);
  EXPECT_EQ(h.fake.handover.starts[0].block.topic_number, last_topic);
}

}  // namespace testing_support
