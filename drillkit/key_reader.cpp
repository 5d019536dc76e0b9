// The key reader: the one place the framework takes keys while a field is
// open. It runs the countdown between polls, filters every key against the
// settings of the current field and refuses the rest with the beep.
#include "drillkit/drill.h"

namespace drillkit {

namespace {

bool is_edit_key(int scan) {
  return scan == platform::scan::left || scan == platform::scan::right || scan == platform::scan::del ||
         scan == platform::scan::ins;
}

}  // namespace

void Drill::read_key() {
  for (;;) {
    fkey_pressed = 0;
    scan_code = 0;
    std::optional<platform::Key> polled = next_key_or_tick();
    if (countdown_armed && block.time_limit > 0) countdown_check();
    if (timed_out) return;  // a key polled in the same pass is dropped
    if (!polled) continue;

    platform::Key key = *polled;
    if (upper_casing && key.code >= 'a' && key.code <= 'z') key.code = static_cast<std::uint8_t>(key.code - 'a' + 'A');
    key_text = key.text();
    quick_hit = false;
    key_code = key.code;

    bool accepted = false;
    if (key_code != 0) {
      if (key_low <= key_code && key_code <= key_high) {
        quick_hit = true;
        accepted = true;
      } else if (key_code == platform::keycode::backspace) {
        accepted = true;
      } else if (key_code == platform::keycode::enter) {
        quick_hit = enter_allowed && single_key_mode;
        accepted = enter_allowed;
      } else if (key_code == platform::keycode::escape) {
        accepted = esc_allowed;
      } else {
        const bool valid_set = key_set >= 1 && key_set <= 3;
        accepted = valid_set && allowed_sets[static_cast<std::size_t>(key_set - 1)].find(static_cast<char>(key_code)) !=
                                    std::string::npos;
      }
    } else {
      scan_code = key.scan;
      const bool hidden_edit =
          cursor_visible == 0 && (scan_code == platform::scan::ins || scan_code == platform::scan::del);
      if (!hidden_edit) {
        if (scan_code >= platform::scan::f1 && scan_code <= platform::scan::f10) {
          scan_code -= platform::scan::f1 - 1;  // F1..F10 become 1..10
          fkey_pressed = scan_code;
        }
        accepted = is_edit_key(key.scan) || (fkey_pressed != 0 && fkey_pressed <= fkey_count);
      }
    }
    if (accepted) return;
    beep();
    discard_typeahead();
  }
}

}  // namespace drillkit
