/*
 * Both parsers are all or nothing: the first line or character that does not fit ends the parse
 * with nullopt.
 */
#include "quillon/key_value_text.h"

namespace quillon {

std::optional<std::map<std::string, std::string, std::less<>>> parse_key_values(std::string_view text) {
  std::map<std::string, std::string, std::less<>> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // At npos the substr above took the whole rest, so a last line without a newline counts too.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    // The first '=' splits: "a=b=c" is key "a", value "b=c". An empty value passes.
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    if (!values.emplace(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))).second) {
      return std::nullopt;
    }
  }
  return values;
}

std::optional<int> parse_small_number(std::string_view text) {
  // Four digits end at 9999, so value cannot overflow.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace quillon
