/*
 * Cuts text into key and value views without copying: the splitter passes each line to the
 * one-line parser, which trims and divides it. The results point into the caller's text and must
 * not outlive it. The last two functions are independent checks on bytes and digits.
 */
#include "platform/key_value_text.h"

namespace platform {

namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<KeyValue> key_value_line(std::string_view line) {
  // trimmed() keeps '\r', so it has to go first or it would end up in the value.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view text = trimmed(line);
  if (text.empty() || text.front() == '#') return std::nullopt;
  // The first '=' divides: "a=b=c" gives key "a" and value "b=c".
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = trimmed(text.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return KeyValue{key, trimmed(text.substr(equals + 1))};
}

std::vector<KeyValue> key_value_lines(std::string_view text) {
  std::vector<KeyValue> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (auto line = key_value_line(text.substr(0, end))) lines.push_back(*line);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

bool is_text(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7f) return false;
  }
  return true;
}

std::optional<int> parse_small_number(std::string_view text) {
  // Four digits reach 9999 at most, so the sum below cannot overflow.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace platform
