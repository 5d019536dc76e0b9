// The texts of linear fractions, (px + q)/r, and the sign exchanges that
// turn a correct text into its distractors.
#pragma once

#include <string>

namespace fraction {

// The fraction (p·x + q)/r in lowest terms (r positive, p not zero): "(",
// the coefficient of x with its sign when negative and without a blank
// otherwise, "x", " +" or " -", the number text of |q|, ")/" and the
// denominator's digits. A coefficient of 1 and a denominator of 1 are
// written: (1, 2, 3) gives "(1x + 2)/3", (4, -6, 8) gives "(2x - 3)/4".
std::string build_fraction_text(int p, int q, int r);

// Every "+" of the text made "-" and every "-" made "+", from the character
// at `start` (0 for the first) to the end.
std::string exchange_signs(std::string text, std::size_t start = 0);

// The first sign at or after `start` exchanged, the rest of the text left
// alone; the text as it was when it has no sign there.
std::string exchange_first_sign(std::string text, std::size_t start = 0);

}  // namespace fraction
