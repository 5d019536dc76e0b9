#include "modules/trig/trig_answer.h"

#include <cmath>
#include <optional>

#include "drillkit/drill.h"
#include "drillkit/judging.h"
#include "drillkit/number_text.h"
#include "drillkit/screen_places.h"

namespace trig {

namespace {

// The allowed sets of the answer fields: digits, and digits with the point.
constexpr int digits_set = 1;
constexpr int decimal_set = 3;

}  // namespace

bool trig_answer_correct(std::string_view text, drillkit::AnswerMode answer_mode, float correct_value) {
  if (answer_mode == drillkit::AnswerMode::decimal) {
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos && text.find('.', point + 1) != std::string_view::npos) return false;
  }
  const auto v = static_cast<float>(drillkit::answer_value(text));
  return std::fabs(v - correct_value) < correct_value * 6.3E-07f;
}

bool trig_answer_accepted(std::string_view text, const TrigAnswer& answer) {
  return trig_answer_correct(text, answer.answer_mode, answer.correct_value) ||
         trig_answer_correct(text, answer.answer_mode, answer.exact_value);
}

drillkit::Outcome read_trig_answer(drillkit::Drill& drill, const AnswerLayout& layout, TrigAnswer answer,
                                   const std::function<void()>& draw_after_prompt) {
  const std::size_t kind = answer.answer_mode == drillkit::AnswerMode::whole ? 0 : 1;
  drill.set_color(drill.block.prompt_color);
  drill.print_at(layout.prompt_row, layout.prompt_col, layout.prompt);
  drill.set_color(drill.block.text_color);
  if (draw_after_prompt) draw_after_prompt();
  drill.print_at(drillkit::places::key_label_row, 28, "Esc-End");

  // Only the characters of the set pass: no quick keys.
  const int set = answer.answer_mode == drillkit::AnswerMode::whole ? digits_set : decimal_set;
  const std::optional<drillkit::Answer> typed = drill.read_answer(
      drillkit::FieldSpec::of_set(layout.field_row, layout.field_col, layout.field_width[kind], set));
  if (!typed) return drillkit::Outcome::end_topic;

  // After a time-out the field holds asterisks: wrong, like any answer that is not the value.
  if (!typed->timed_out && trig_answer_accepted(typed->text, answer)) {
    drill.answer_right(layout.verdict_row, layout.right_col);
  } else {
    drill.answer_wrong(layout.verdict_row, layout.wrong_col, drillkit::picture(layout.picture[kind], answer.exact_value));
  }
  return drill.continue_step();
}

}  // namespace trig
