/*
 * Measures and cuts UTF-8 by walking it one character at a time, each taking one or two columns.
 * Both cuts return text that fits unchanged and otherwise keep a column for the ellipsis. The walk
 * relies on cleaned text, so raw input goes through shown_text first.
 */
#include "suite/text_columns.h"

#include "platform/line_text.h"

namespace suite {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";  // "…"

// The code point of the well-formed UTF-8 character at the start of `text`
// and its length in bytes.
char32_t next_character(std::string_view text, std::size_t& length) {
  // Reads the first byte unchecked, so `text` must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length > text.size()) length = text.size();
  // The mask strips the length bits from the lead byte: for E2 80 A6 it is 0x0F, leaving 2, and
  // the loop then builds 0x2026.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return c;
}

bool is_wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

std::string shown_text(std::string_view text) {
  std::string shown;
  platform::append_clean(shown, text);
  return shown;
}

std::size_t text_width(std::string_view clean) {
  std::size_t width = 0;
  while (!clean.empty()) {
    std::size_t length = 0;
    width += is_wide(next_character(clean, length)) ? 2 : 1;
    clean.remove_prefix(length);
  }
  return width;
}

std::string cut_to_width(std::string_view clean, std::size_t width) {
  if (text_width(clean) <= width) return std::string(clean);
  std::string cut;
  std::size_t used = 0;
  while (!clean.empty() && width > 0) {
    std::size_t length = 0;
    const std::size_t w = is_wide(next_character(clean, length)) ? 2 : 1;
    // A wide character is never split, so the result may fall a column short: three wide ones cut
    // to 4 give one and the ellipsis, 3 columns.
    if (used + w > width - 1) break;
    cut.append(clean.substr(0, length));
    used += w;
    clean.remove_prefix(length);
  }
  return width > 0 ? cut + std::string(ellipsis) : cut;
}

std::string cut_start_to_width(std::string_view clean, std::size_t width) {
  std::size_t total = text_width(clean);
  if (total <= width) return std::string(clean);
  // Returns before `width - 1` below could wrap round to a huge number.
  if (width == 0) return {};
  // `total` stays the width of what remains: "abcdef" cut to 4 drops three letters and gives
  // "…def".
  while (!clean.empty() && total > width - 1) {
    std::size_t length = 0;
    total -= is_wide(next_character(clean, length)) ? 2 : 1;
    clean.remove_prefix(length);
  }
  return std::string(ellipsis) + std::string(clean);
}

}  // namespace suite
