/*
 * Turns raw key presses into keys that the open field accepts, while keeping the countdown moving.
 * read_key loops over next_key_or_tick, which yields a key, or nothing when its wait ends at a
 * whole second; each pass updates a running countdown first and judges the key after it. A refused
 * key beeps, drops what was typed ahead and goes round again, so read_key returns only on an
 * accepted key or a time-out.
 */
#include "drillkit/key_reader.h"

namespace drillkit {

namespace {

bool is_edit_key(int scan) {
  return scan == platform::scan::left || scan == platform::scan::right || scan == platform::scan::del ||
         scan == platform::scan::ins;
}

}  // namespace

std::optional<platform::Key> KeyReader::next_key_or_tick() {
  // A waiting key is taken before the screen is presented, so keys typed ahead cost no redraw.
  if (auto key = terminal_.poll_key()) return key;
  terminal_.present(screen_);
  std::optional<std::chrono::milliseconds> timeout;
  if (countdown_.armed() && block_.time_limit > 0) timeout = clock_.until_next_second();
  return terminal_.wait_key(timeout);
}

platform::Key KeyReader::wait_for_key() {
  for (;;) {
    if (auto key = next_key_or_tick()) return *key;
  }
}

KeyRead KeyReader::read_key(const FieldSpec& field) {
  if (countdown_.armed() && countdown_.pending()) start_countdown();
  for (;;) {
    std::optional<platform::Key> polled = next_key_or_tick();
    if (countdown_.armed() && block_.time_limit > 0) check_countdown();
    if (countdown_.timed_out()) {
      countdown_.stop();
      KeyRead none;
      none.timed_out = true;
      return none;
    }
    if (!polled) continue;

    platform::Key key = *polled;
    if (key.code >= 'a' && key.code <= 'z') key.code = static_cast<std::uint8_t>(key.code - 'a' + 'A');
    KeyRead read{.text = key.text(), .code = key.code};

    bool accepted = false;
    if (read.code != 0) {
      if (field.key_low <= read.code && read.code <= field.key_high) {
        read.quick_hit = true;
        accepted = true;
      } else if (read.code == platform::keycode::backspace) {
        accepted = true;
      } else if (read.code == platform::keycode::enter) {
        read.quick_hit = field.enter_allowed && field.single_key_mode;
        accepted = field.enter_allowed;
      } else if (read.code == platform::keycode::escape) {
        accepted = field.esc_allowed;
      } else {
        // A key_set outside 1 to 3 accepts nothing; the check also keeps the index in range,
        // key_set 1 reading element 0.
        const bool valid_set = field.key_set >= 1 && field.key_set <= 3;
        accepted = valid_set && allowed_sets_[static_cast<std::size_t>(field.key_set - 1)].find(
                                    static_cast<char>(read.code)) != std::string::npos;
      }
    } else {
      read.scan = key.scan;
      const bool hidden_edit =
          !field.cursor_visible && (read.scan == platform::scan::ins || read.scan == platform::scan::del);
      if (!hidden_edit) {
        if (read.scan >= platform::scan::f1 && read.scan <= platform::scan::f10) {
          read.scan -= platform::scan::f1 - 1;  // F1..F10 become 1..10
          read.fkey = read.scan;
        }
        // key.scan is tested here because read.scan may already hold a function key's number, such
        // as 3 for F3.
        accepted = is_edit_key(key.scan) || (read.fkey != 0 && read.fkey <= field.fkey_count);
      }
    }
    if (accepted) return read;
    sounds_.beep();
    discard_typeahead();
  }
}

}  // namespace drillkit
