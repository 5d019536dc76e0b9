// The texts of linear fractions, (px + q)/r, and the sign exchanges that
// turn a correct text into its distractors.
#pragma once

#include <string>

#include "drillkit/signs.h"

namespace fraction {

// The fraction (p·x + q)/r in lowest terms (r positive, p not zero): "(",
// the coefficient of x with its sign when negative and without a blank
// otherwise, "x", " +" or " -", the number text of |q|, ")/" and the
// denominator's digits. A coefficient of 1 and a denominator of 1 are
// written: (1, 2, 3) gives "(1x + 2)/3", (4, -6, 8) gives "(2x - 3)/4".
std::string build_fraction_text(int p, int q, int r);

using drillkit::exchange_first_sign;
using drillkit::exchange_signs;

}  // namespace fraction
