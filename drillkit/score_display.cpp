// The score display: the interim form ("Current Score", F4 after an answer)
// and the final form ("Score", when a topic ends), with the percentage to the
// nearest whole number. The final form also puts the topic's result into
// the results journal.
#include "drillkit/drill.h"
#include "drillkit/number_text.h"
#include "drillkit/score.h"

namespace drillkit {

int score_percentage(int correct, int wrong) {
  if (correct + wrong == 0) return 0;
  const float share = static_cast<float>(correct) / static_cast<float>(correct + wrong);
  return static_cast<int>((share * 1000.0f + 5.0f) / 10.0f);
}

// Every topic a student ends passes here, whichever answer entry it used. A
// topic left before any answer is no result. The seconds are counted on the
// time of day, so a topic that runs past midnight still counts right.
void Drill::record_result() {
  const int answered = correct_count_ + wrong_count_;
  if (answered == 0) return;
  const int elapsed = platform_.clock.seconds_since_midnight() - topic_started_at_;
  platform_.results.record(platform::TopicResult{
      .topic_number = block.topic_number,
      .topic = module_.menu.topic_names.at(static_cast<std::size_t>(block.topic_number - 1)),
      .answered = answered,
      .correct = correct_count_,
      .percent = score_percentage(correct_count_, wrong_count_),
      .seconds = (elapsed + platform::seconds_per_day) % platform::seconds_per_day,
      .time_limit = block.time_limit > 0 ? block.time_limit : 0,
  });
}

void Drill::show_score(bool current_score) {
  if (!current_score) record_result();
  clear_screen();
  set_color(block.title_color);
  const std::string& name = module_.menu.topic_names.at(static_cast<std::size_t>(block.topic_number - 1));
  print_at(4, 15 - topic_name_length_ / 2, name);
  if (current_score) {
    print_at(6, 9, "Current Score");
  } else {
    print_at(6, 13, "Score");
  }

  set_color(block.text_color);
  print_at(11, 6, picture("Number answered:#####", correct_count_ + wrong_count_));
  print_at(14, 6, picture("Number correct: #####", correct_count_));
  print_at(15, 23, "____");
  print_at(17, 6, "Score:");
  print_at(17, 22, picture("#####", score_percentage(correct_count_, wrong_count_)) + " %");

  set_color(block.prompt_color);
  int wait_col = places::continue_wait_col;
  if (current_score) {
    print_at(places::continue_row, places::continue_col, continue_prompt);
  } else {
    print_at(places::continue_row, 3, "Press" + std::string(enter_symbol) + " to return to menu");
    set_color(block.text_color);
    print_at(places::key_label_row, places::key_label_col, "F10-Exit");
    wait_col = 32;
  }
  set_color(block.text_color);

  // Enter ends the wait at once; F10 only on the final score; Esc not at all.
  FieldSpec wait = FieldSpec::wait_for_keys(places::continue_row, wait_col, current_score ? 0 : 10);
  wait.single_key_mode = true;
  wait.esc_allowed = false;
  for (;;) {
    const FieldResult result = edit_field(wait);
    if (result.end == FieldEnd::function_key && result.fkey_pressed == 10) {
      next_screen = 3;
      return;
    }
    if (result.end == FieldEnd::single_key) return;  // Enter
    beep();
  }
}

}  // namespace drillkit
