// The trigonometry program's own answer entry: every answer is typed, takes
// only digits (and a point for answers with decimals), and is judged against
// a single-precision value with a relative tolerance. It comes in two
// layouts, one per topic.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "drillkit/module.h"
#include "drillkit/question.h"
#include "drillkit/screen_places.h"

namespace drillkit {
class TopicContext;
}

namespace trig {

// What a problem hands to the answer entry: how the answer is typed
// (AnswerMode::whole, a whole number of degrees, or AnswerMode::decimal, a
// value to two decimals) and the correct value, always positive, as the
// four-place tables give it. A value worked out from sines, cosines or
// tangents has a second right answer, the exact value (as a calculator gives
// it, to the same decimals), which the verdict shows; for any other answer
// the two are the same.
struct TrigAnswer {
  drillkit::AnswerMode answer_mode = drillkit::AnswerMode::whole;
  float correct_value = 0;
  float exact_value = 0;

  // An angle in whole degrees.
  static TrigAnswer whole(int degrees) {
    const auto v = static_cast<float>(degrees);
    return {drillkit::AnswerMode::whole, v, v};
  }
  // A value to two decimals from the tables, and the exact one.
  static TrigAnswer decimal(float table_value, float exact) {
    return {drillkit::AnswerMode::decimal, table_value, exact};
  }
};

// Where the answer entry of a topic puts things. Rows are absolute, columns
// offsets to left_margin; the widths and pictures are by answer mode, whole
// then decimal.
struct AnswerLayout {
  std::string_view prompt;
  int prompt_row;
  int prompt_col;
  int field_row;
  int field_col;
  std::array<int, 2> field_width;
  int verdict_row;
  int right_col;  // of "Your answer is correct."
  int wrong_col;  // of "Correct answer is"
  std::array<std::string_view, 2> picture;
};

// Topic 1: the prompt and field on row 11, the verdict on row 20.
inline constexpr AnswerLayout functions_layout{"Enter your answer:",
                                               11,
                                               1,
                                               11,
                                               21,
                                               {2, 6},
                                               drillkit::places::verdict_row,
                                               drillkit::places::right_col,
                                               drillkit::places::wrong_col,
                                               {"##", "###.##"}};
// Topic 2: the prompt and field on row 8 and the verdict on row 10, left of
// the triangle figure.
inline constexpr AnswerLayout triangles_layout{"Enter your answer", 8, 0, 8, 19, {2, 7}, 10, 0, 0, {"##", "####.##"}};

// Whether a typed answer is the correct value: its number as a
// single-precision real lies within 0.00000063 times the correct value of
// it, so 0.7, 0.70 and 00.70 all match 0.7. An answer with decimals that
// holds a second point is wrong without being evaluated.
bool trig_answer_correct(std::string_view text, drillkit::AnswerMode answer_mode, float correct_value);
// Whether a typed answer is either right answer of the problem: the value
// from the tables or the exact value.
bool trig_answer_accepted(std::string_view text, const TrigAnswer& answer);

// Shows the layout's prompt (then whatever draw_after_prompt draws), reads
// the answer under the countdown, judges it, gives the verdict and waits at
// the continue prompt. end_topic after Esc in either field.
drillkit::Outcome read_trig_answer(drillkit::TopicContext& drill, const AnswerLayout& layout, TrigAnswer answer,
                                   const std::function<void()>& draw_after_prompt = {});

}  // namespace trig
