/*
 * Swaps plus and minus signs in a text from a given position on.
 */
#include "drillkit/signs.h"

namespace drillkit {

namespace {
char exchanged(char c) { return c == '+' ? '-' : '+'; }
}  // namespace

std::string exchange_signs(std::string text, std::size_t start) {
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] == '+' || text[i] == '-') text[i] = exchanged(text[i]);
  }
  return text;
}

// From start 0, "x+3-y" becomes "x-3-y"; without a sign the text comes back unchanged.
std::string exchange_first_sign(std::string text, std::size_t start) {
  const std::size_t i = text.find_first_of("+-", start);
  if (i != std::string::npos) text[i] = exchanged(text[i]);
  return text;
}

}  // namespace drillkit
