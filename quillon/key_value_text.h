// The key=value lines shared by the settings file and the state file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The lines of the text as a map, or nullopt when a line other than a blank
// or '#' comment is not key=value or repeats a key. Spaces are not trimmed:
// the files are written by the program, not by hand.
std::optional<std::map<std::string, std::string, std::less<>>> parse_key_values(std::string_view text);

// A whole number written in plain decimal digits, at most four of them.
std::optional<int> parse_small_number(std::string_view text);

}  // namespace quillon
