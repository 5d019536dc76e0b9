/*
 * Makes the parts of a one-line record: a UTC stamp, and text copied one UTF-8 character at a
 * time. The appender asks for the length of the character in front, then copies it or puts '?' in
 * its place. That length is taken from the first byte unchecked, so the text must not be empty.
 */
#include "platform/line_text.h"

#include <chrono>

namespace platform {

std::string utc_timestamp(std::time_t when) {
  std::tm parts{};
  char text[32];
  if (::gmtime_r(&when, &parts) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts) == 0) {
    return "?";
  }
  return text;
}

std::string utc_now() { return utc_timestamp(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())); }

namespace {

// The length of the well-formed UTF-8 character that starts `text`, or 0
// when its first byte starts none (a stray or overlong byte, a surrogate).
std::size_t utf8_length(std::string_view text) {
  const auto at = [&](std::size_t i, unsigned low, unsigned high) {
    return i < text.size() && static_cast<unsigned char>(text[i]) >= low && static_cast<unsigned char>(text[i]) <= high;
  };
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return at(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
    // surrogate.
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return at(1, low, high) && at(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // F0 90 starts at U+10000, and F4 8F ends at U+10FFFF, the last code point.
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return at(1, low, high) && at(2, 0x80, 0xBF) && at(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace

void append_clean(std::string& line, std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = utf8_length(text);
    const auto byte = static_cast<unsigned char>(text[0]);
    // U+0080..U+009F are C2 80..C2 9F.
    const bool control = length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7f)) ||
                         (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F);
    line += control ? std::string_view("?") : text.substr(0, length);
    text.remove_prefix(length == 0 ? 1 : length);
  }
}

}  // namespace platform
