// The score display: the interim form ("Current Score", F4 after an answer)
// and the final form ("Score", when a topic ends), with the percentage to the
// nearest whole number.
#include "drillkit/drill.h"
#include "drillkit/number_text.h"
#include "drillkit/score.h"

namespace drillkit {

int score_percentage(int correct, int wrong) {
  if (correct + wrong == 0) return 0;
  const float share = static_cast<float>(correct) / static_cast<float>(correct + wrong);
  return static_cast<int>((share * 1000.0f + 5.0f) / 10.0f);
}

void Drill::show_score(bool current_score) {
  clear_screen();
  set_color(block.title_color);
  const std::string& name = module_.menu.topic_names.at(static_cast<std::size_t>(block.topic_number - 1));
  print_at(4, 15 - topic_name_length / 2, name);
  if (current_score) {
    print_at(6, 9, "Current Score");
  } else {
    print_at(6, 13, "Score");
  }

  set_color(block.text_color);
  print_at(11, 6, picture("Number answered:#####", correct_count + wrong_count));
  print_at(14, 6, picture("Number correct: #####", correct_count));
  print_at(15, 23, "____");
  print_at(17, 6, "Score:");
  print_at(17, 22, picture("#####", score_percentage(correct_count, wrong_count)) + " %");

  set_color(block.prompt_color);
  int wait_col = 28;
  if (current_score) {
    print_at(22, 6, continue_prompt);
  } else {
    print_at(22, 3, "Press" + std::string(enter_symbol) + " to return to menu");
    set_color(block.text_color);
    print_at(25, 27, "F10-Exit");
    wait_col = 32;
  }
  set_color(block.text_color);

  for (;;) {
    field_row = 22;
    field_col = block.left_margin + wait_col;
    field_width = 0;
    cursor_visible = 0;
    key_low = 50;  // no quick keys
    key_high = 49;
    single_key_mode = true;
    enter_allowed = true;
    esc_allowed = false;
    fkey_count = current_score ? 0 : 10;
    edit_field();
    if (fkey_pressed == 10 && !current_score) {
      next_screen = 3;
      return;
    }
    if (fkey_pressed == 0 && field_text == "\r") return;
    beep();
  }
}

}  // namespace drillkit
