// The answer entry: the second half of every problem. It reads the answer
// under the countdown, judges it, sounds and shows the verdict, counts it,
// and waits at the continue prompt for the next problem, the current score
// or the end of the topic.
#include <algorithm>

#include "drillkit/drill.h"
#include "drillkit/judging.h"
#include "drillkit/number_text.h"

namespace drillkit {

void Drill::hand_over_choice() {
  answer_mode = 1;
  field_width = 1;
  key_set = 2;
  key_low = '1';
  key_high = '4';
}

void Drill::hand_over_typed(int mode, int width, int set) {
  answer_mode = mode;
  field_width = width;
  key_set = set;
  key_low = '0';
  key_high = '9';
}

Outcome Drill::enter_answer() {
  set_color(block.prompt_color);
  if (answer_mode == 1) {
    print_at(17, 4, "Enter an answer (1-4):");
    field_row = 17;
    field_col = block.left_margin + 28;
  } else {
    print_at(14, 4, "Enter your answer:");
    field_row = 14;
    field_col = block.left_margin + 24;
  }
  set_color(block.text_color);
  print_at(25, 28, "Esc-End");
  if (!read_answer()) return Outcome::end_topic;

  if (judge_answer(field_text, answer_mode, module_.judging, expected_answer, expected_decimal)) {
    answer_right(20, 5);
  } else {
    const double correct = answer_mode == 3 ? static_cast<double>(expected_decimal) : expected_answer;
    answer_wrong(20, 6, picture(answer_picture(module_.judging, answer_mode), correct));
  }
  return continue_step();
}

bool Drill::read_answer() {
  single_key_mode = false;
  enter_allowed = true;
  esc_allowed = true;
  fkey_count = 0;
  cursor_visible = 1;
  countdown_armed = true;
  countdown_pending = true;
  for (;;) {
    keep_brackets = true;
    edit_field();
    keep_brackets = false;
    if (edit_status == -2) {
      countdown_stop();
      show_score(false);
      return false;
    }
    // An empty answer is not judged: the field opens again, the countdown runs on.
    if (!std::all_of(field_text.begin(), field_text.end(), [](char c) { return c == ' '; })) break;
  }
  countdown_stop();
  return true;
}

void Drill::answer_right(int row, int col) {
  sound_right();
  print_at(row, col, "Your answer is correct.   ");
  ++correct_count;
}

void Drill::answer_wrong(int row, int col, std::string_view correct_answer) {
  sound_wrong();
  print_at(row, col, "Correct answer is ");
  print(correct_answer);
  print(".");
  ++wrong_count;
}

Outcome Drill::continue_step() {
  set_color(block.prompt_color);
  print_at(22, 6, continue_prompt);
  set_color(block.text_color);
  print_at(25, 0, "F4-Scores");

  for (;;) {
    field_row = 22;
    field_col = block.left_margin + 28;
    field_width = 0;
    cursor_visible = 0;
    key_set = 2;
    fkey_count = 4;
    single_key_mode = false;
    enter_allowed = true;
    esc_allowed = true;
    edit_field();
    if (edit_status == -2) {
      show_score(false);
      return Outcome::end_topic;
    }
    if (fkey_pressed == 4) {
      show_score(true);
      return Outcome::next_problem;
    }
    if (fkey_pressed == 0) return Outcome::next_problem;  // Enter
    beep();                                               // F1 to F3
  }
}

}  // namespace drillkit
