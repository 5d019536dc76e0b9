#include "platform/real/terminal/key_decoder.h"

#include <array>
#include <vector>

#include "platform/cp437.h"

namespace platform {

namespace {

// An extended key with the scan codes the PC keyboard gave it alone and with
// Shift, Ctrl or Alt held. Shift leaves the grey cursor keys as they are.
struct Extended {
  std::uint8_t plain, shift, ctrl, alt;
};

constexpr Extended function_key(int n) {
  const auto i = static_cast<std::uint8_t>(n - 1);
  return {static_cast<std::uint8_t>(59 + i), static_cast<std::uint8_t>(84 + i), static_cast<std::uint8_t>(94 + i),
          static_cast<std::uint8_t>(104 + i)};
}

constexpr Extended f11{133, 135, 137, 139};
constexpr Extended f12{134, 136, 138, 140};
constexpr Extended home{scan::home, scan::home, 119, 151};
constexpr Extended up{scan::up, scan::up, 141, 152};
constexpr Extended page_up{scan::page_up, scan::page_up, 132, 153};
constexpr Extended left{scan::left, scan::left, 115, 155};
constexpr Extended right{scan::right, scan::right, 116, 157};
constexpr Extended end{scan::end, scan::end, 117, 159};
constexpr Extended down{scan::down, scan::down, 145, 160};
constexpr Extended page_down{scan::page_down, scan::page_down, 118, 161};
constexpr Extended ins{scan::ins, scan::ins, 146, 162};
constexpr Extended del{scan::del, scan::del, 147, 163};

// The modifier parameter of xterm's sequences: 1 + Shift 1, Alt 2, Ctrl 4,
// Meta 8. As on the PC, Alt wins over Ctrl and Ctrl over Shift.
constexpr int shift_held = 2;
constexpr int ctrl_held = 5;
constexpr int ctrl_shift_held = 6;

Key with_modifier(const Extended& key, int modifier) {
  const int bits = modifier > 1 ? modifier - 1 : 0;
  if (bits & (2 | 8)) return Key::extended(key.alt);
  if (bits & 4) return Key::extended(key.ctrl);
  if (bits & 1) return Key::extended(key.shift);
  return Key::extended(key.plain);
}

// The numbers of a sequence's parameters, -1 where one is left out; none when
// the parameters hold anything but digits and ';' (private or sub-parameters).
std::optional<std::vector<int>> numbers(std::string_view params) {
  std::vector<int> out{-1};
  for (char c : params) {
    if (c == ';') {
      out.push_back(-1);
    } else if (c >= '0' && c <= '9') {
      int& n = out.back();
      n = (n < 0 ? 0 : n) * 10 + (c - '0');
      if (n > 9999) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

int param(const std::vector<int>& p, std::size_t i) { return i < p.size() ? p[i] : -1; }

// The keys of the numbered form ESC [ n ~ (vt220, the Linux console, tmux, rxvt).
const Extended* numbered_key(int n) {
  static const std::array<Extended, 10> fkeys = {function_key(1), function_key(2), function_key(3), function_key(4),
                                                 function_key(5), function_key(6), function_key(7), function_key(8),
                                                 function_key(9), function_key(10)};
  switch (n) {
    case 1:
    case 7:
      return &home;
    case 2:
      return &ins;
    case 3:
      return &del;
    case 4:
    case 8:
      return &end;
    case 5:
      return &page_up;
    case 6:
      return &page_down;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return &fkeys[static_cast<std::size_t>(n - 11)];
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return &fkeys[static_cast<std::size_t>(n - 12)];
    case 23:
      return &f11;
    case 24:
      return &f12;
    default:
      return nullptr;
  }
}

// The keys named by a final letter, in both the CSI and the SS3 form.
const Extended* lettered_key(char final) {
  static const std::array<Extended, 4> fkeys = {function_key(1), function_key(2), function_key(3), function_key(4)};
  switch (final) {
    case 'A':
      return &up;
    case 'B':
      return &down;
    case 'C':
      return &right;
    case 'D':
      return &left;
    case 'H':
      return &home;
    case 'F':
      return &end;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return &fkeys[static_cast<std::size_t>(final - 'P')];
    default:
      return nullptr;
  }
}

// rxvt's shifted (ESC [ a) and controlled (ESC O a) cursor keys.
const Extended* rxvt_arrow(char final) {
  switch (final) {
    case 'a':
      return &up;
    case 'b':
      return &down;
    case 'c':
      return &right;
    case 'd':
      return &left;
    default:
      return nullptr;
  }
}

std::optional<Key> csi_key(std::string_view params, char final) {
  const auto p = numbers(params);
  if (!p) return std::nullopt;
  if (final == '~' || final == '$' || final == '^' || final == '@') {
    const Extended* key = numbered_key(param(*p, 0));
    if (key == nullptr) return std::nullopt;
    const int modifier = final == '~'   ? param(*p, 1)
                         : final == '$' ? shift_held
                         : final == '^' ? ctrl_held
                                        : ctrl_shift_held;
    return with_modifier(*key, modifier);
  }
  if (final == 'Z') return Key::extended(scan::shift_tab);
  if (const Extended* key = lettered_key(final)) return with_modifier(*key, param(*p, 1));
  if (const Extended* key = rxvt_arrow(final)) return with_modifier(*key, shift_held);
  return std::nullopt;
}

std::optional<Key> ss3_key(std::string_view params, char final) {
  const auto p = numbers(params);
  if (!p) return std::nullopt;
  // Older xterms put the modifier alone (ESC O 2 P), newer ones second.
  const int modifier = p->size() >= 2 ? param(*p, 1) : param(*p, 0);
  if (const Extended* key = lettered_key(final)) return with_modifier(*key, modifier);
  if (const Extended* key = rxvt_arrow(final)) return with_modifier(*key, ctrl_held);
  // The numeric keypad in application mode types its characters.
  if (final == 'M') return Key::enter();
  if (final == 'X') return Key::character('=');
  if (final >= 'j' && final <= 'y') {
    static constexpr std::string_view keypad = "*+,-./0123456789";
    return Key::character(static_cast<std::uint8_t>(keypad[static_cast<std::size_t>(final - 'j')]));
  }
  return std::nullopt;
}

// A typed character beyond ASCII as the code page 437 code that shows it; only
// the upper half counts, so that no typed picture character acts as a control key.
std::optional<Key> typed_character(char32_t c) {
  for (int code = 128; code < 256; ++code) {
    if (cp437_to_unicode(static_cast<std::uint8_t>(code)) == c) return Key::character(static_cast<std::uint8_t>(code));
  }
  return std::nullopt;
}

constexpr std::size_t max_params = 16;

}  // namespace

void KeyDecoder::feed(std::string_view bytes, Millis now) {
  expire(now);
  for (char c : bytes) {
    last_byte_ = now;
    take(static_cast<std::uint8_t>(c));
  }
}

void KeyDecoder::expire(Millis now) {
  if (state_ == State::ground || now < last_byte_ + escape_wait) return;
  if (state_ == State::escape) emit(Key::escape());
  reset();
}

std::optional<KeyDecoder::Millis> KeyDecoder::deadline() const {
  if (state_ == State::ground) return std::nullopt;
  return last_byte_ + escape_wait;
}

std::optional<Key> KeyDecoder::next() {
  if (keys_.empty()) return std::nullopt;
  const Key k = keys_.front();
  keys_.pop_front();
  return k;
}

void KeyDecoder::clear() {
  keys_.clear();
  reset();
}

void KeyDecoder::emit(std::optional<Key> key) {
  if (key) keys_.push_back(*key);
}

void KeyDecoder::take(std::uint8_t byte) {
  switch (state_) {
    case State::ground:
      ground(byte);
      return;

    case State::escape:
      if (byte == '[' || byte == 'O') {
        state_ = byte == '[' ? State::csi : State::ss3;
        params_.clear();
        params_overflow_ = false;
      } else if (byte == 0x1B) {
        emit(Key::escape());  // Esc typed twice: the first one stands alone
      } else {
        reset();  // Alt with a key: the old keyboard had no such character
      }
      return;

    case State::csi:
    case State::ss3:
      if (state_ == State::csi && params_.empty() && byte == '[') {
        state_ = State::csi_linux;
      } else if (byte >= 0x20 && byte <= 0x3F && byte != '$') {
        if (params_.size() < max_params) {
          params_ += static_cast<char>(byte);
        } else {
          params_overflow_ = true;
        }
      } else if ((byte >= 0x40 && byte <= 0x7E) || byte == '$') {
        if (!params_overflow_) {
          emit(state_ == State::csi ? csi_key(params_, static_cast<char>(byte))
                                    : ss3_key(params_, static_cast<char>(byte)));
        }
        reset();
      } else {
        // A control character or a non-ASCII byte breaks the sequence off; the
        // byte itself counts as typed.
        reset();
        ground(byte);
      }
      return;

    case State::csi_linux:
      reset();
      if (byte >= 'A' && byte <= 'E') {
        emit(Key::function(byte - 'A' + 1));
      } else if (byte < 0x20) {
        ground(byte);
      }
      return;

    case State::utf8:
      if ((byte & 0xC0) != 0x80) {
        reset();  // the character broke off: dropped
        ground(byte);
        return;
      }
      utf8_value_ = (utf8_value_ << 6) | (byte & 0x3F);
      if (--utf8_left_ > 0) return;
      reset();
      {
        static constexpr std::array<char32_t, 5> shortest = {0, 0, 0x80, 0x800, 0x10000};
        if (utf8_value_ >= shortest[static_cast<std::size_t>(utf8_length_)]) emit(typed_character(utf8_value_));
      }
      return;
  }
}

void KeyDecoder::ground(std::uint8_t byte) {
  switch (byte) {
    case 0x00:  // a NUL (Ctrl+Space, Ctrl+@) is no key
    case 0x03:  // Ctrl+C: the break key does nothing
      return;
    case '\r':
    case '\n':
      emit(Key::enter());
      return;
    case 0x7F:
    case 0x08:
      emit(Key::backspace());
      return;
    case 0x1B:
      state_ = State::escape;
      return;
    default:
      break;
  }
  if (byte < 0x80) {
    emit(Key::character(byte));
    return;
  }
  int length = 0;
  if (byte >= 0xC2 && byte <= 0xDF) {
    length = 2;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    length = 3;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    length = 4;
  } else {
    return;  // not the start of a UTF-8 character
  }
  state_ = State::utf8;
  utf8_length_ = length;
  utf8_left_ = length - 1;
  utf8_value_ = byte & (0x7F >> length);
}

}  // namespace platform
