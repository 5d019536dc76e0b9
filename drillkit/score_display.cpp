// The score display: the interim form ("Current Score", F4 after an answer)
// and the final form ("Score", when a topic ends), with the percentage to the
// nearest whole number. The final form also puts the topic's result into
// the results journal.
#include "drillkit/drill.h"
#include "drillkit/number_text.h"

namespace drillkit {

void Drill::show_score(bool current_score) {
  // Every topic a student ends passes here, whichever answer entry it used;
  // a topic left before any answer is no result.
  if (!current_score) {
    if (const std::optional<platform::TopicResult> result = scores_.result(
            block_.topic_number, topic_name(), platform_.clock.seconds_since_midnight(), block_.time_limit)) {
      platform_.results.record(*result);
    }
  }
  screen_.clear();
  printer_.set_color(block_.title_color);
  const std::string& name = topic_name();
  print_at(4, 15 - static_cast<int>(name.size()) / 2, name);
  if (current_score) {
    print_at(6, 9, "Current Score");
  } else {
    print_at(6, 13, "Score");
  }

  printer_.set_color(block_.text_color);
  print_at(11, 6, picture("Number answered:#####", scores_.answered()));
  print_at(14, 6, picture("Number correct: #####", scores_.correct()));
  print_at(15, 23, "____");
  print_at(17, 6, "Score:");
  print_at(17, 22, picture("#####", scores_.percentage()) + " %");

  printer_.set_color(block_.prompt_color);
  int wait_col = places::continue_wait_col;
  if (current_score) {
    print_at(places::continue_row, places::continue_col, continue_prompt);
  } else {
    print_at(places::continue_row, 3, "Press" + std::string(enter_symbol) + " to return to menu");
    printer_.set_color(block_.text_color);
    print_at(places::key_label_row, places::key_label_col, "F10-Exit");
    wait_col = 32;
  }
  printer_.set_color(block_.text_color);

  // Enter ends the wait at once; F10 only on the final score; Esc not at all.
  FieldSpec wait = FieldSpec::wait_for_keys(places::continue_row, wait_col, current_score ? 0 : 10);
  wait.single_key_mode = true;
  wait.esc_allowed = false;
  for (;;) {
    const FieldResult result = editor_.edit(wait);
    if (result.end == FieldEnd::function_key && result.fkey_pressed == 10) {
      flow_.go_to(NextScreen::main_menu);
      return;
    }
    if (result.end == FieldEnd::single_key) return;  // Enter
    sounds_.beep();
  }
}

}  // namespace drillkit
