// The CommonBlock's text form:
//   QB1;<sound_flag>;<timer_flag>;<reserved3>;<reserved4>;<time_limit>;<reserved6>;
//   <exit_code>;<topic_number>;<text_color>;<background_color>;<title_color>;
//   <prompt_color>;<highlight_color>;<cursor_scale>;<left_margin>
// Texts are percent-escaped (every byte outside '!'..'~', and '%' and ';', as
// %XX); numbers are decimal 16-bit signed whole numbers. Only the encoder's
// own spelling is read back (the hex digits in either case): no other
// escapes, no leading zeros, no "-0", so that a text that decodes is the one
// its block encodes to.
#include <charconv>
#include <limits>
#include <vector>

#include "platform/common_block.h"

namespace platform {

namespace {

// Compared before the fields are counted, so a text with another tag is reported as a wrong
// version, not as a wrong number of fields.
constexpr std::string_view version_tag = "QB1";
// Four texts and eleven numbers, without the tag. The lists in encode_block and decode_block, and
// the offsets 1 and 5 used there, must change together with it.
constexpr std::size_t field_count = 15;

// Keeping ';' out of the plain bytes is what lets split cut the text before anything is unescaped.
bool written_plain(unsigned char c) { return c > ' ' && c < 127 && c != '%' && c != ';'; }

std::string escape(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    // Unsigned, so that a byte above 127 gives indexes 0 to 15 into hex; a negative char would
    // index outside it.
    const auto c = static_cast<unsigned char>(ch);
    if (written_plain(c)) {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Turns "a%3Bb" back into "a;b". It gives nullopt for a bare byte that should have been escaped, a
// cut-off or non-hex escape, and an escape that was not needed.
std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      if (!written_plain(static_cast<unsigned char>(text[i]))) return std::nullopt;
      out += text[i];
      continue;
    }
    // Both digits must be there before they are read: "%4" at the end of the text is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hex_value(text[i + 1]);
    const int low = hex_value(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const auto c = static_cast<unsigned char>(high * 16 + low);
    // "%41" would be 'A', which is plain, so it is refused; "%3B" is ';' and passes.
    if (written_plain(c)) return std::nullopt;  // the encoder writes it as itself
    out += static_cast<char>(c);
    // Skips the two digits; the loop's own step skips the '%'.
    i += 2;
  }
  return out;
}

std::optional<std::int16_t> parse_number(std::string_view text) {
  // Wider than the result, so that 40000 is read whole and then refused by the range check instead
  // of wrapping.
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // The empty test comes first because text[0] is read right after it.
  if (text.empty() || text[0] == '+') return std::nullopt;
  const std::string_view digits = text[0] == '-' ? text.substr(1) : text;
  // The sign is set aside, so "-05" is refused like "05", while a single "0" is kept.
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;  // a leading zero
  // Needs its own test: its digits are just "0", which the leading-zero rule lets through.
  if (text == "-0") return std::nullopt;
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole text has to be used up, so "12x" fails although 12 was read.
  if (error != std::errc{} || end != last) return std::nullopt;
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

// Empty parts are kept, so n semicolons give n + 1 parts and even an empty text gives one;
// decode_block relies on that when it reads parts[0]. The parts are views into the caller's text.
std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t semicolon = text.find(';', start);
    if (semicolon == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, semicolon - start));
    start = semicolon + 1;
  }
}

}  // namespace

std::string encode_block(const CommonBlock& b) {
  std::string out(version_tag);
  for (const std::string* text : {&b.sound_flag, &b.timer_flag, &b.reserved3, &b.reserved4}) {
    out += ';';
    out += escape(*text);
  }
  // These follow the order of the numbers list in decode_block; swapping two in one place only
  // would exchange their values without an error, since both are valid numbers.
  for (std::int16_t number : {b.time_limit, b.reserved6, b.exit_code, b.topic_number, b.text_color, b.background_color,
                              b.title_color, b.prompt_color, b.highlight_color, b.cursor_scale, b.left_margin}) {
    out += ';';
    out += std::to_string(number);
  }
  return out;
}

std::optional<CommonBlock> decode_block(std::string_view text, std::string* reason) {
  const auto fail = [&](const std::string& why) -> std::optional<CommonBlock> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  const std::vector<std::string_view> parts = split(text);
  if (parts[0] != version_tag) return fail("the settings block is not of version " + std::string(version_tag));
  // Must come before the loops below, which read up to parts[15] without a check of their own.
  if (parts.size() != field_count + 1) {
    return fail("the settings block has " + std::to_string(parts.size() - 1) + " fields, not " +
                std::to_string(field_count));
  }
  // Filled locally, so a bad field returns no block at all rather than one filled halfway.
  CommonBlock b;
  std::string* texts[] = {&b.sound_flag, &b.timer_flag, &b.reserved3, &b.reserved4};
  for (std::size_t i = 0; i < 4; ++i) {
    std::optional<std::string> value = unescape(parts[1 + i]);
    if (!value) return fail("field " + std::to_string(1 + i) + " of the settings block is badly escaped");
    *texts[i] = std::move(*value);
  }
  std::int16_t* numbers[] = {&b.time_limit,      &b.reserved6,        &b.exit_code,   &b.topic_number,
                             &b.text_color,      &b.background_color, &b.title_color, &b.prompt_color,
                             &b.highlight_color, &b.cursor_scale,     &b.left_margin};
  for (std::size_t i = 0; i < 11; ++i) {
    std::optional<std::int16_t> value = parse_number(parts[5 + i]);
    if (!value) return fail("field " + std::to_string(5 + i) + " of the settings block is not a 16-bit whole number");
    *numbers[i] = *value;
  }
  return b;
}

}  // namespace platform
