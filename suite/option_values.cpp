/*
 * Reads numbers strictly and quotes refused values, reporting through OptionError as the scanner
 * does.
 */
#include "suite/option_values.h"

#include <charconv>

#include "suite/option_scanner.h"
#include "suite/text_columns.h"

namespace suite {

// The 15 columns exclude the quotes, so the result takes at most 17.
std::string quoted_value(std::string_view text) { return "'" + cut_to_width(shown_text(text), 15) + "'"; }

std::string whole_quoted_value(std::string_view text) { return "'" + shown_text(text) + "'"; }

int number_in(std::string_view option, std::string_view value, int low, int high,
              std::string (*quoted)(std::string_view)) {
  int n = 0;
  // from_chars alone would accept a minus sign; leading zeros pass, so "007" is 7.
  const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  // On overflow from_chars leaves n at 0, which may lie within the limits, so its error must be
  // tested too.
  if (!digits || error != std::errc{} || end != value.data() + value.size() || n < low || n > high) {
    throw OptionError{std::string(option) + " takes " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
                      quoted(value)};
  }
  return n;
}

}  // namespace suite
