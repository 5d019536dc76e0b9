#include "modules/fraction/answer_entry.h"

#include <optional>
#include <string>
#include <string_view>

#include "drillkit/drill.h"
#include "drillkit/field_setup.h"
#include "drillkit/judging.h"
#include "drillkit/number_text.h"
#include "drillkit/screen_places.h"

namespace fraction {

namespace places = drillkit::places;
using drillkit::Drill;
using drillkit::Outcome;

namespace {

// The column of the choices' numbers.
constexpr int choice_col = 7;
// A typed answer has five digits at most: every answer is 3300 or less.
constexpr int whole_width = 5;
// The module's set of further characters for both fields: none, so only the
// quick keys (1 to 4, or the digits) are taken.
constexpr int no_further_keys = 2;

void print_prompt(Drill& drill, int row, std::string_view prompt) {
  drill.set_color(drill.block.prompt_color);
  drill.print_at(row, places::prompt_col, prompt);
  drill.set_color(drill.block.text_color);
  drill.print_at(places::key_label_row, 28, "Esc-End");
}

// Whether the answer, read as a whole number, is the expected one. An answer
// the countdown ended is wrong whatever the field shows.
bool is_expected(const drillkit::Answer& answer, int expected) {
  return !answer.timed_out && drillkit::answer_value(answer.text) == expected;
}

// The tail both entries share: the verdict, then the continue prompt.
Outcome judged(Drill& drill, bool right, std::string_view shown_correct) {
  if (right) {
    drill.answer_right(places::verdict_row, places::right_col);
  } else {
    drill.answer_wrong(places::verdict_row, places::wrong_col, shown_correct);
  }
  return drill.continue_step();
}

}  // namespace

Outcome present_choices(Drill& drill, const drillkit::ChoiceTexts& choice_text) {
  const int correct_choice = drillkit::place_choices(drill, choice_text, choice_col);
  print_prompt(drill, places::choice_row, "Enter an answer (1-4):");
  const std::optional<drillkit::Answer> answer =
      drill.read_answer(drillkit::FieldSpec::choice(places::choice_row, places::choice_field_col));
  if (!answer) return Outcome::end_topic;
  return judged(drill, is_expected(*answer, correct_choice), std::to_string(correct_choice));
}

Outcome read_whole_answer(Drill& drill, int correct_answer) {
  print_prompt(drill, places::typed_row, "Enter your answer:");
  const std::optional<drillkit::Answer> answer = drill.read_answer(
      drillkit::FieldSpec::typed(places::typed_row, places::typed_field_col, whole_width, no_further_keys));
  if (!answer) return Outcome::end_topic;
  return judged(drill, is_expected(*answer, correct_answer), drillkit::picture("#####", correct_answer));
}

}  // namespace fraction
