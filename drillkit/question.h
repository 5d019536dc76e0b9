// What a problem hands to the framework's answer entry, as one value: how
// the answer is given, the correct answer and the answer field.
#pragma once

#include "drillkit/field_setup.h"
#include "drillkit/screen_places.h"

namespace drillkit {

// How the student answers: a choice of 1 to 4, a typed whole number or a
// typed decimal.
enum class AnswerMode { choice = 1, whole = 2, decimal = 3 };

struct Question {
  AnswerMode answer_mode = AnswerMode::choice;
  int expected_answer = 0;  // the correct slot, or the whole number
  float expected_decimal = 0;
  FieldSpec answer_field = FieldSpec::choice(places::choice_row, places::choice_field_col);

  // A choice among four whose correct one is in `slot`: a field of one at
  // the choice prompt, the quick keys 1 to 4 and no further keys (key_set 2).
  static Question choice(int slot) { return {.answer_mode = AnswerMode::choice, .expected_answer = slot}; }
  // A typed whole number: a field of `width` at the typed prompt, the digits
  // as quick keys and the further keys of `key_set`.
  static Question whole(int value, int width, int key_set) {
    return {.answer_mode = AnswerMode::whole,
            .expected_answer = value,
            .answer_field = FieldSpec::typed(places::typed_row, places::typed_field_col, width, key_set)};
  }
  // A typed decimal, in the same field.
  static Question decimal(float value, int width, int key_set) {
    return {.answer_mode = AnswerMode::decimal,
            .expected_decimal = value,
            .answer_field = FieldSpec::typed(places::typed_row, places::typed_field_col, width, key_set)};
  }
};

}  // namespace drillkit
