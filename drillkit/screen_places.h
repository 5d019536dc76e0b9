// The places on the screen that the framework's screens and the modules'
// own answer entries share. Rows are absolute, columns offsets to
// left_margin.
#pragma once

#include <string_view>

namespace drillkit::places {

// The answer prompt and its field: a choice on row 17, a typed answer on 14.
inline constexpr int prompt_col = 4;
inline constexpr int choice_row = 17;
inline constexpr int choice_field_col = 28;
inline constexpr int typed_row = 14;
inline constexpr int typed_field_col = 24;

// The verdict: "Your answer is correct." one column left of "Correct answer is".
inline constexpr int verdict_row = 20;
inline constexpr int right_col = 5;
inline constexpr int wrong_col = 6;

// "Time is up." after a time-out: between the verdict and the continue
// prompt, under the verdict's "Correct answer is" and over the countdown
// line that ran out. No question or answer entry writes on this row.
inline constexpr int time_up_row = 21;
inline constexpr int time_up_col = 6;

// The countdown line, which the continue prompt then covers, and the wait
// after the continue prompt.
inline constexpr int countdown_row = 22;
inline constexpr int countdown_col = 6;
inline constexpr int continue_row = 22;
inline constexpr int continue_col = 6;
inline constexpr int continue_wait_col = 28;

// The one-line notice (the error report), and the key labels.
inline constexpr int notice_row = 23;
inline constexpr int key_label_row = 25;
inline constexpr int key_label_col = 27;  // "Esc-Menu", "F10-Exit"
inline constexpr int end_label_col = 28;  // "Esc-End", while an answer is asked for

// The column at which a text centred on `centre` starts: the centre less
// half the text's length, rounded down.
constexpr int centred(int centre, std::string_view text) { return centre - static_cast<int>(text.size()) / 2; }

}  // namespace drillkit::places

namespace drillkit {

// The Enter key as the screens draw it, and the continue prompt.
inline constexpr std::string_view enter_symbol = " \x11\xC4\xD9";
inline constexpr std::string_view continue_prompt = "Press \x11\xC4\xD9 to continue   ";

}  // namespace drillkit
