// A key as the old PC keyboard reported it: one character, or code 0 followed
// by the scan code of an extended key.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

namespace scan {
inline constexpr std::uint8_t shift_tab = 15;
inline constexpr std::uint8_t f1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t f10 = 68;
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t page_up = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t page_down = 81;
inline constexpr std::uint8_t ins = 82;
inline constexpr std::uint8_t del = 83;
}  // namespace scan

namespace keycode {
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t escape = 27;
}  // namespace keycode

struct Key {
  std::uint8_t code = 0;  // the character; 0 for an extended key
  std::uint8_t scan = 0;  // the scan code of an extended key; 0 for a character

  static constexpr Key character(std::uint8_t c) { return Key{c, 0}; }
  static constexpr Key extended(std::uint8_t scan_code) { return Key{0, scan_code}; }
  static constexpr Key function(int n) { return extended(static_cast<std::uint8_t>(scan::f1 + n - 1)); }
  static constexpr Key enter() { return character(keycode::enter); }
  static constexpr Key escape() { return character(keycode::escape); }
  static constexpr Key backspace() { return character(keycode::backspace); }

  bool is_extended() const { return code == 0; }
  // The key's text: one character, or two (code 0, then the scan code).
  std::string text() const {
    return is_extended() ? std::string{'\0', static_cast<char>(scan)} : std::string(1, static_cast<char>(code));
  }
  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace platform
