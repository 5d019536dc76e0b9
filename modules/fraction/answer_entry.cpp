#include "modules/fraction/answer_entry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drillkit/answer_parts.h"
#include "drillkit/field_setup.h"
#include "drillkit/judging.h"
#include "drillkit/number_text.h"
#include "drillkit/screen_places.h"
#include "drillkit/topic_context.h"

namespace fraction {

namespace places = drillkit::places;
using drillkit::Outcome;
using drillkit::TopicContext;

namespace {

// The column of the choices' numbers.
constexpr int choice_col = 7;
// A typed answer has five digits at most: every answer is 3300 or less.
constexpr int whole_width = 5;
// The module's set of further characters for both fields: none, so only the
// quick keys (1 to 4, or the digits) are taken.
constexpr int no_further_keys = 2;

// Whether the answer, read as a whole number, is the expected one.
std::function<bool(std::string_view)> is_expected(int expected) {
  return [expected](std::string_view text) { return drillkit::answer_value(text) == expected; };
}

}  // namespace

Outcome present_choices(TopicContext& drill, const drillkit::ChoiceTexts& choice_text) {
  const int correct_choice = drillkit::place_choices(drill, choice_text, choice_col);
  drill.show_prompt(places::choice_row, places::prompt_col, "Enter an answer (1-4):");
  const std::optional<drillkit::Answer> answer =
      drill.read_answer(drillkit::FieldSpec::choice(places::choice_row, places::choice_field_col));
  if (!answer) return Outcome::end_topic;
  return drill.give_verdict(*answer, is_expected(correct_choice), std::to_string(correct_choice), {});
}

Outcome read_whole_answer(TopicContext& drill, int correct_answer) {
  drill.show_prompt(places::typed_row, places::prompt_col, "Enter your answer:");
  const std::optional<drillkit::Answer> answer = drill.read_answer(
      drillkit::FieldSpec::typed(places::typed_row, places::typed_field_col, whole_width, no_further_keys));
  if (!answer) return Outcome::end_topic;
  return drill.give_verdict(*answer, is_expected(correct_answer), drillkit::picture("#####", correct_answer), {});
}

}  // namespace fraction
