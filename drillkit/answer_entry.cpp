// The answer entry: the second half of every problem. It reads the answer
// under the countdown, judges it, sounds and shows the verdict, counts it,
// and waits at the continue prompt for the next problem, the current score
// or the end of the topic.
#include <algorithm>

#include "drillkit/drill.h"
#include "drillkit/judging.h"
#include "drillkit/number_text.h"

namespace drillkit {

Outcome Drill::enter_answer(const Question& question) {
  const AnswerMode answer_mode = question.answer_mode;
  const int expected_answer = question.expected_answer;
  const float expected_decimal = question.expected_decimal;
  show_prompt(question.answer_field.field_row, places::prompt_col,
              answer_mode == AnswerMode::choice ? "Enter an answer (1-4):" : "Enter your answer:");
  const std::optional<Answer> answer = read_answer(question.answer_field);
  if (!answer) return Outcome::end_topic;

  const double correct = answer_mode == AnswerMode::decimal ? static_cast<double>(expected_decimal) : expected_answer;
  return give_verdict(
      *answer,
      [&](std::string_view text) {
        return judge_answer(text, answer_mode, module_.judging, expected_answer, expected_decimal);
      },
      picture(answer_picture(module_.judging, answer_mode), correct), VerdictPlace{});
}

Outcome Drill::give_verdict(const Answer& answer, const std::function<bool(std::string_view)>& accepts,
                            std::string_view correct_answer, const VerdictPlace& place) {
  if (!answer.timed_out && accepts(answer.text)) {
    answer_right(place.row, place.right_col);
  } else {
    answer_wrong(place.row, place.wrong_col, correct_answer);
  }
  return continue_step();
}

std::optional<Answer> Drill::read_answer(const FieldSpec& field) {
  FieldSpec answer_field_kept = field;
  answer_field_kept.keep_brackets = true;
  keys_.arm_countdown();
  for (;;) {
    const FieldResult result = editor_.edit(answer_field_kept);
    if (result.end == FieldEnd::escaped) {
      keys_.stop_countdown();
      show_score(false);
      return std::nullopt;
    }
    // An empty answer is not judged: the field opens again, the countdown runs on.
    if (result.field_text.find_first_not_of(' ') != std::string::npos) {
      keys_.stop_countdown();
      const bool timed = result.end == FieldEnd::timed_out;
      if (timed) show_time_up();
      return Answer{result.field_text, timed};
    }
  }
}

// Every answer entry leaves the time-up place free, and nothing writes there
// before the next problem clears the screen.
void Drill::show_time_up() {
  printer_.set_color(block_.text_color);
  print_at(places::time_up_row, places::time_up_col, "Time is up.");
}

void Drill::answer_right(int row, int col) {
  const std::chrono::milliseconds sound = sounds_.right();
  print_at(row, col, "Your answer is correct.   ");
  scores_.count_right();
  verdict_shown(sound);
}

void Drill::answer_wrong(int row, int col, std::string_view correct_answer) {
  const std::chrono::milliseconds sound = sounds_.wrong();
  print_at(row, col, correct_answer_lead);
  print(correct_answer);
  print(".");
  scores_.count_wrong();
  verdict_shown(sound);
}

void Drill::verdict_shown(std::chrono::milliseconds sound) { keys_dropped_for_ = std::max(sound, verdict_settle); }

Outcome Drill::continue_step() {
  if (keys_dropped_for_.count() > 0) {
    // The verdict is shown alone while its sound plays; what the student
    // types meanwhile is lost, and the continue prompt opens afterwards.
    platform_.terminal.present(screen_);
    platform_.terminal.drop_keys_for(keys_dropped_for_);
    keys_dropped_for_ = {};
  }
  printer_.set_color(block_.prompt_color);
  print_at(places::continue_row, places::continue_col, continue_prompt);
  printer_.set_color(block_.text_color);
  print_at(places::key_label_row, 0, "F4-Scores");

  // Only Enter, F1 to F4 and Esc pass the key reader: whatever the answer
  // field took before, a digit here is refused.
  const FieldSpec wait = FieldSpec::wait_for_keys(places::continue_row, places::continue_wait_col, 4);
  for (;;) {
    const FieldResult result = editor_.edit(wait);
    if (result.end == FieldEnd::escaped) {
      show_score(false);
      return Outcome::end_topic;
    }
    if (result.end == FieldEnd::entered) return Outcome::next_problem;
    if (result.fkey_pressed == 4) {
      show_score(true);
      return Outcome::next_problem;
    }
    sounds_.beep();  // F1 to F3
  }
}

}  // namespace drillkit
