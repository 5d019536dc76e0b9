// The key=value lines shared by the settings and state files and the suite's
// configuration file.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// One line (without its line end) as key=value, spaces and tabs around the
// key and the value trimmed; nullopt for a blank line, a '#' comment or a
// line that is not key=value.
std::optional<KeyValue> key_value_line(std::string_view line);

// The key=value lines of a text in their order; every other line is skipped.
// A line may end in "\r\n" as well as "\n".
std::vector<KeyValue> key_value_lines(std::string_view text);

// Whether the bytes are text: no control character but tab, line feed and
// carriage return. Bytes from 0x80 up are letters of some language.
bool is_text(std::string_view bytes);

// A whole number written in plain decimal digits, at most four of them.
std::optional<int> parse_small_number(std::string_view text);

}  // namespace platform
