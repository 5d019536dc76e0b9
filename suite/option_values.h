// The values of the suite's command lines, read and shown alike by every
// program: a whole number within limits, and a value quoted in a message.
#pragma once

#include <string>
#include <string_view>

namespace suite {

// `text` as a message shows what the user gave: in single quotes, clean of
// control characters, a long one cut to 15 columns ending in "…", so that
// the message keeps to one line of the terminal.
std::string quoted_value(std::string_view text);
// The same, whole, for a program whose messages are broken into lines
// (the worksheet program's: a file name is never cut).
std::string whole_quoted_value(std::string_view text);

// `value` as a whole number from `low` to `high`, written in plain decimal
// digits; otherwise throws OptionError "<option> takes <low> to <high>, not
// '<value>'", the value quoted by `quoted`.
int number_in(std::string_view option, std::string_view value, int low, int high,
              std::string (*quoted)(std::string_view) = quoted_value);

}  // namespace suite
