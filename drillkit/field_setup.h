// The set-up of one field of the field editor, given as one value, and what
// the edit came to. A field inherits nothing from the field before it: every
// setting the key reader and the field editor read is here, with the value of
// a plain wait as its default.
#pragma once

#include <string>

namespace drillkit {

struct FieldSpec {
  // The place: row, and the column of the opening bracket as an offset to
  // left_margin, like print_at. With width 0 (a wait for keys: no brackets,
  // nothing typed) the column is where the cursor waits.
  int field_row = 1;
  int field_col = 0;
  int field_width = 0;  // 0 to 25
  // The quick-key range: a key from key_low to key_high is always taken;
  // empty while key_low > key_high.
  int key_low = 1;
  int key_high = 0;
  // The module's set of further accepted characters, 1 to 3; 0 for none.
  int key_set = 0;
  // A quick key ends the edit at once, not echoed; Enter too when allowed.
  bool single_key_mode = false;
  bool enter_allowed = true;
  bool esc_allowed = true;
  int fkey_count = 0;  // F1 to F<fkey_count> end the edit
  bool cursor_visible = true;
  bool keep_brackets = false;  // the brackets stay on screen after the edit

  // A choice among four at (row, L + col): width 1, the quick keys 1 to 4 and
  // no further characters (set 2).
  static FieldSpec choice(int row, int col) {
    return {.field_row = row, .field_col = col, .field_width = 1, .key_low = '1', .key_high = '4', .key_set = 2};
  }
  // A typed number: the digits as quick keys, and the characters of `set`.
  static FieldSpec typed(int row, int col, int width, int set) {
    return {.field_row = row, .field_col = col, .field_width = width, .key_low = '0', .key_high = '9', .key_set = set};
  }
  // A typed number that takes only the characters of `set`: no quick keys.
  static FieldSpec of_set(int row, int col, int width, int set) {
    return {.field_row = row, .field_col = col, .field_width = width, .key_set = set};
  }
  // A wait for Enter or Esc with the cursor hidden at (row, L + col), as after
  // a prompt; F1 to F<fkeys> also end it. Every other key is refused.
  static FieldSpec wait_for_keys(int row, int col, int fkeys = 0) {
    return {.field_row = row, .field_col = col, .fkey_count = fkeys, .cursor_visible = false};
  }
};

// How an edit ended.
enum class FieldEnd {
  entered,       // Enter
  escaped,       // Esc
  function_key,  // an allowed function key: fkey_pressed says which
  single_key,    // a quick key, or Enter, in single-key mode: the text is the key
  timed_out,     // the countdown ran out: the text is the width in asterisks
};

// One key as the key reader let it through.
struct KeyRead {
  std::string text;        // the key as typed (letters upper-cased), empty for an extended key
  int code = 0;            // its character code, 0 for an extended key
  int scan = 0;            // an extended key's scan code; 1 to 10 for F1 to F10
  int fkey = 0;            // 1 to 10 for a function key
  bool quick_hit = false;  // a quick key, or Enter in single-key mode
  bool timed_out = false;  // no key: the countdown ran out
};

struct FieldResult {
  // The field's width in characters as read back from the screen, blanks
  // included (empty with width 0); in single-key mode the key itself.
  std::string field_text;
  FieldEnd end = FieldEnd::entered;
  int fkey_pressed = 0;  // 1 to 10 after a function key
};

}  // namespace drillkit
