// Helpers of the topic tests of every drill program: the harness opened on a
// topic, and the comparison of screen rows with the texts a question should
// show.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drillkit/module.h"
#include "tests/support/drill_harness.h"

namespace testing_support {

// A harness on the module whose block names the topic; Enter on its title
// screen is already typed, so the first problem comes at once.
std::unique_ptr<DrillHarness> open_topic(std::unique_ptr<drillkit::Module> module, int topic_number);

// One text of a screen: UTF-8 at (row, L + col).
struct Text {
  int row;
  int col;
  std::string utf8;
};

// Rows first to last must read as exactly these texts, blanks elsewhere;
// texts on the heading row (4 unless given) in title_color, the others in
// text_color.
void expect_rows(const DrillHarness& h, int first, int last, const std::vector<Text>& texts, int heading_row = 4);

// Rows 1 to 13 of a typed question, 1 to 16 of a choice question (the rows
// above the answer prompt of the framework's answer entry).
inline void expect_typed_question(const DrillHarness& h, const std::vector<Text>& texts) {
  expect_rows(h, 1, 13, texts);
}
inline void expect_choice_question(const DrillHarness& h, const std::vector<Text>& texts) {
  expect_rows(h, 1, 16, texts);
}

// Row 20 after a correct answer, after a wrong choice (the correct slot),
// and after a wrong typed answer (the correct answer as the verdict shows it,
// for example "   60" or "  1.41").
void expect_correct_verdict(const DrillHarness& h);
void expect_wrong_choice_verdict(const DrillHarness& h, int slot);
void expect_wrong_verdict(const DrillHarness& h, const std::string& shown_answer);
// Row 21: "Time is up." at L + 6 after a time-out, blank otherwise.
void expect_time_up(const DrillHarness& h, bool timed_out);

// The UTF-8 text at (row, L + col); the rest of the row is not looked at.
void expect_text(const DrillHarness& h, int row, int col, const std::string& utf8);

// F4 at the continue prompt where the script has come to, and a check of
// the current score it shows: the answers counted so far, and of them the
// right ones (not looked at when none is given).
void expect_current_score(DrillHarness& h, int answered, std::optional<int> correct = std::nullopt);

// The topic menu: the suite's name, the menu title at its offset, the
// numbered topics from row 8 and a blank row after them.
void expect_topic_menu(const DrillHarness& h, const std::string& menu_title, int title_offset,
                       const std::vector<std::string>& topic_names);

// Runs a whole program's script to its end and checks that every key and
// draw was used and that Esc on the topic menu handed over to the main menu
// program once, with exit code 7 and the topic last played.
void expect_whole_run_handed_back(DrillHarness& h, int last_topic);

}  // namespace testing_support
