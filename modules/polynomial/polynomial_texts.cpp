/*
 * Sizes coefficient fields by magnitude and flips the last sign character of an already finished
 * text.
 */
#include "modules/polynomial/polynomial_texts.h"

#include "drillkit/number_text.h"

namespace polynomial {

std::string field(int v) { return drillkit::in_columns(v, v > 99 ? 3 : v > 9 ? 2 : 1); }

std::string coefficient_field(int v) { return v == 1 ? "" : field(v); }

namespace {

bool is_sign(char c) { return c == '+' || c == '-'; }
char exchanged(char c) { return c == '+' ? '-' : '+'; }

}  // namespace

std::string exchange_last_sign(std::string text) {
  for (auto c = text.rbegin(); c != text.rend(); ++c) {
    if (is_sign(*c)) {
      *c = exchanged(*c);
      break;
    }
  }
  // A text without a sign comes back unchanged, as "12" does.
  return text;
}

}  // namespace polynomial
