// Judging a typed answer, and the pictures of the correct answer.
#pragma once

#include <string_view>

#include "drillkit/module.h"
#include "drillkit/question.h"

namespace drillkit {

// Whether the text breaks the format rules of a typed number: no digit, a
// sign after the first digit or after the point, two different signs, a
// doubled sign or a doubled point.
bool malformed_answer(std::string_view text);

// The numeric value of a text: an optional sign, digits with at most one
// point, blanks anywhere ignored; reading stops at any other character. A
// text without digits reads as 0.
double answer_value(std::string_view text);

// Whether the answer text is correct in the answer mode.
bool judge_answer(std::string_view text, AnswerMode answer_mode, Judging judging, int expected_answer,
                  float expected_decimal);

// The print picture of the correct answer in a wrong verdict.
std::string_view answer_picture(Judging judging, AnswerMode answer_mode);

}  // namespace drillkit
