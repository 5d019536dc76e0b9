/*
 * Takes one typed answer from prompt to verdict. The answer mode picks the field width, the
 * character set and the picture; the text read is then handed to give_verdict with a closure that
 * tries it against the table value and the exact value. Nothing is kept between calls.
 */
#include "modules/trig/trig_answer.h"

#include <cmath>
#include <optional>

#include "drillkit/answer_parts.h"
#include "drillkit/judging.h"
#include "drillkit/number_text.h"
#include "drillkit/screen_places.h"
#include "drillkit/topic_context.h"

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
  // The bound scales with the correct value: for 45 it is about 0.000028, so 45 passes and 45.01
  // does not. The comparison is strict, so a correct value of zero or below would let no answer
  // pass.
  return std::fabs(v - correct_value) < correct_value * 6.3E-07f;
}

bool trig_answer_accepted(std::string_view text, const TrigAnswer& answer) {
  return trig_answer_correct(text, answer.answer_mode, answer.correct_value) ||
         trig_answer_correct(text, answer.answer_mode, answer.exact_value);
}

drillkit::Outcome read_trig_answer(drillkit::TopicContext& drill, const AnswerLayout& layout, TrigAnswer answer,
                                   const std::function<void()>& draw_after_prompt) {
  const std::size_t kind = answer.answer_mode == drillkit::AnswerMode::whole ? 0 : 1;
  drill.show_prompt(layout.prompt_row, layout.prompt_col, layout.prompt);
  // The default is an empty std::function, and calling that would throw.
  if (draw_after_prompt) draw_after_prompt();

  // Only the characters of the set pass: no quick keys.
  const int set = answer.answer_mode == drillkit::AnswerMode::whole ? digits_set : decimal_set;
  const std::optional<drillkit::Answer> typed =
      drill.read_answer(drillkit::FieldSpec::of_set(layout.field_row, layout.field_col, layout.field_width[kind], set));
  if (!typed) return drillkit::Outcome::end_topic;

  // The closure holds `answer` by reference, which is this function's own copy and outlives the
  // call.
  return drill.give_verdict(*typed, [&](std::string_view text) { return trig_answer_accepted(text, answer); },
                            drillkit::picture(layout.picture[kind], answer.exact_value),
                            {layout.verdict_row, layout.right_col, layout.wrong_col});
}

}  // namespace trig
