// Signs as the problems draw and write them: a sign drawn with
// random_int(2), and the signs of a problem's text exchanged for a
// distractor.
#pragma once

#include <cstddef>
#include <string>

namespace drillkit {

// A sign drawn with random_int(2): +1 for a draw of 1, -1 for a draw of 2.
inline int sign_of_draw(int draw) { return draw == 1 ? 1 : -1; }

// Every "+" from `start` on becomes "-" and every "-" becomes "+".
std::string exchange_signs(std::string text, std::size_t start = 0);
// Only the first sign at or after `start` exchanged, the rest of the text
// left alone; the text as it was when it has no sign there.
std::string exchange_first_sign(std::string text, std::size_t start = 0);

}  // namespace drillkit
