/*
 * Frames an answer entry on both sides of the read: show_prompt runs before the field opens, and
 * give_verdict afterwards passes the outcome to the Drill, which keeps the counts and runs the
 * continue prompt.
 */
#include "drillkit/answer_parts.h"

#include "drillkit/drill.h"

namespace drillkit {

void show_prompt(Drill& drill, int row, int col, std::string_view prompt) {
  drill.set_color(drill.block.prompt_color);
  drill.print_at(row, col, prompt);
  drill.set_color(drill.block.text_color);
  drill.print_at(places::key_label_row, places::end_label_col, "Esc-End");
}

Outcome give_verdict(Drill& drill, const Answer& answer, const std::function<bool(std::string_view)>& accepts,
                     std::string_view correct_answer, const VerdictPlace& place) {
  // The time-out is tested first because a timed-out answer's text is only asterisks, which
  // accepts could not judge.
  if (!answer.timed_out && accepts(answer.text)) {
    drill.answer_right(place.row, place.right_col);
  } else {
    drill.answer_wrong(place.row, place.wrong_col, correct_answer);
  }
  return drill.continue_step();
}

}  // namespace drillkit
