// The text conventions every problem of the polynomial program is written in:
// coefficients in fields just wide enough, signs, and the sign exchanges its
// distractors are made with.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "drillkit/random.h"
#include "drillkit/signs.h"

namespace polynomial {

using drillkit::Draw;

// Rows 7 and 8 of a question.
using QuestionRows = std::array<std::string, 2>;

using drillkit::sign_of_draw;

// The value right-aligned in a field of one, two or three columns, the
// narrowest it fits (the values are never wider).
std::string field(int v);
// A coefficient: nothing for 1, otherwise the value in its field: "", "7", "12".
std::string coefficient_field(int v);
// "+" for a positive value and "-" otherwise; "+ " and "- " with a blank after.
inline std::string sign(bool plus) { return plus ? "+" : "-"; }
inline std::string sign_blank(bool plus) { return plus ? "+ " : "- "; }

using drillkit::exchange_first_sign;
using drillkit::exchange_signs;
// Only the first sign from the end exchanged.
std::string exchange_last_sign(std::string text);

}  // namespace polynomial
