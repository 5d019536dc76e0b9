/*
 * Runs one input field as a loop that reads a key, acts on it and picks how much to redraw before
 * the next. In overwrite mode typed characters go only to the screen, so buffer_ is stale until
 * read_back copies the cells into it; insert mode keeps buffer_ current itself. Enter and function
 * keys leave through end_edit, which reads the text back, while Esc, single keys and a timeout
 * return directly.
 */
#include "drillkit/field_editor.h"

#include <algorithm>

namespace drillkit {

namespace {
using platform::scan::del;
using platform::scan::ins;
using platform::scan::left;
using platform::scan::right;
}  // namespace

// Copies the cells from position first (counted from 1) to the field's end; the rest of buffer_
// stays as it was.
void FieldEditor::read_back(int first) {
  for (int i = first; i <= field_.field_width; ++i) {
    buffer_[static_cast<std::size_t>(i - 1)] = static_cast<char>(screen_.code_at(field_.field_row, text_col_ + i - 1));
  }
}

FieldResult FieldEditor::end_edit(FieldEnd end, int fkey) {
  screen_.show_cursor(false);
  set_cursor_normal();
  read_back(1);
  // Only the two bracket cells are blanked; the text stays on screen. Width 0 never drew brackets,
  // so nothing is erased.
  if (field_.field_width > 0 && !field_.keep_brackets) {
    screen_.locate(field_.field_row, text_col_ - 1);
    screen_.print(" ");
    screen_.locate(field_.field_row, text_col_ + field_.field_width);
    screen_.print(" ");
  }
  return {buffer_.substr(0, static_cast<std::size_t>(field_.field_width)), end, fkey};
}

// The cursor covers scan lines 6k to 6k + 1 of the cell normally, k + 1 to
// 6k + 1 while inserting.
void FieldEditor::set_cursor_normal() {
  const int k = block_.cursor_scale;
  screen_.set_cursor_shape(6 * k, 6 * k + 1);
}

void FieldEditor::set_cursor_insert() {
  const int k = block_.cursor_scale;
  screen_.set_cursor_shape(k + 1, 6 * k + 1);
}

FieldResult FieldEditor::edit(const FieldSpec& field) {
  enum class Step { redraw, place_cursor, next_key };

  keys_.discard_typeahead();
  field_ = field;
  // Cleared however the edit ends.
  struct Editing {
    bool& flag;
    explicit Editing(bool& f) : flag(f) { flag = true; }
    ~Editing() { flag = false; }
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;
  } editing(editing_);
  // buffer_ holds 25 characters, and read_back writes into it by index, so a wider field would run
  // past its end.
  field_.field_width = std::clamp(field_.field_width, 0, 25);
  const int field_row = field_.field_row;
  const int field_width = field_.field_width;
  const bool cursor_visible = field_.cursor_visible;
  // The extra column skips the opening bracket. With margin 1, field_col 6 and width 3, the
  // brackets stand in columns 7 and 11 and the text in 8 to 10.
  text_col_ = block_.left_margin + field_.field_col + (field_width > 0 ? 1 : 0);
  insert_mode_ = false;
  pos_ = 1;
  buffer_.assign(25, ' ');
  screen_.locate(field_row, text_col_);
  screen_.show_cursor(cursor_visible);

  Step step = Step::redraw;
  for (;;) {
    if (step == Step::redraw && field_width > 0) {
      screen_.locate(field_row, text_col_ - 1);
      screen_.print("[");
      screen_.locate(field_row, text_col_ + field_width);
      screen_.print("]");
    }
    // After a plain overwrite the printed character has already moved the cursor on, so it is left
    // alone.
    if (step != Step::next_key) {
      screen_.locate(field_row, text_col_ + pos_ - 1);
      screen_.show_cursor(cursor_visible);
    }
    step = Step::next_key;

    const KeyRead key = keys_.read_key(field_);
    if (key.quick_hit && field_.single_key_mode) {
      set_cursor_normal();
      return {key.text, FieldEnd::single_key, 0};  // not echoed
    }

    int extended = key.scan;
    if (extended == 0) {
      if (key.timed_out) {
        // The screen keeps what was typed.
        return {std::string(static_cast<std::size_t>(field_width), '*'), FieldEnd::timed_out, 0};
      }
      // With width 0 this never holds, as pos_ is 1, so a printable key falls through to the beep.
      if (key.code > 31 && pos_ <= field_width) {
        const char typed = static_cast<char>(key.code);
        if (!insert_mode_) {
          screen_.print(std::string(1, typed));
          // In a field of width 3 the third character takes pos_ to 4; it goes back to 3 and the
          // cursor returns to the last cell.
          if (++pos_ > field_width) {
            pos_ = field_width;  // the last position is overwritten again
            step = Step::place_cursor;
          }
          continue;
        }
        // A character in the last position would be pushed out of the field, so the insertion is
        // refused.
        if (buffer_[static_cast<std::size_t>(field_width - 1)] != ' ') {
          sounds_.beep();  // no room to insert
          continue;
        }
        const auto at = static_cast<std::size_t>(pos_ - 1);
        const auto width = static_cast<std::size_t>(field_width);
        // With width 4, "ab" and two blanks, typing x at position 2 gives "axb" and one blank: the
        // field's last blank drops out and buffer_ keeps its length.
        buffer_ = buffer_.substr(0, at) + typed + buffer_.substr(at, width - at - 1) + buffer_.substr(width);
        screen_.show_cursor(false);
        screen_.locate(field_row, text_col_);
        screen_.print(buffer_.substr(0, width));
        pos_ = std::min(pos_ + 1, field_width);
        step = Step::redraw;
        continue;
      }
      if (key.code == platform::keycode::enter) return end_edit(FieldEnd::entered, 0);
      // At position 1 Backspace has nothing to remove and ends in the beep below.
      if (key.code == platform::keycode::backspace && pos_ > 1) {
        --pos_;
        screen_.locate(field_row, text_col_ + pos_ - 1);
        extended = del;  // the character left of the cursor goes as by Del
      } else if (key.code == platform::keycode::escape) {
        set_cursor_normal();
        return {"", FieldEnd::escaped, 0};
      } else {
        sounds_.beep();
        continue;
      }
    }

    // An extended key (or Backspace taken as Del): every one but Ins ends insert mode.
    if (insert_mode_ && extended != ins) {
      insert_mode_ = false;
      set_cursor_normal();
    }
    if (extended == left || extended == right) {
      const bool can_move = extended == left ? pos_ > 1 : pos_ < field_width;
      if (!can_move) {
        sounds_.beep();
        continue;
      }
      pos_ += extended == left ? -1 : 1;
      keys_.discard_typeahead();
      step = Step::redraw;
    } else if (extended == ins) {
      if (insert_mode_) {
        set_cursor_normal();
        insert_mode_ = false;
        continue;
      }
      set_cursor_insert();
      insert_mode_ = true;
      // Characters overwritten so far are only on the screen; inserting into the old buffer_ would
      // bring back stale text.
      read_back(1);
      step = Step::redraw;
    } else if (extended == del) {
      // The characters right of the cursor move one place left; the last position becomes blank.
      std::string closing;
      // With "abcde" and the cursor at position 2, closing is "cde"; printed from the cursor with
      // a blank after it, it leaves "acde" and a blank. At the last position closing stays empty
      // and only the blank is printed.
      if (pos_ < field_width) {
        read_back(pos_ + 1);
        closing = buffer_.substr(static_cast<std::size_t>(pos_), static_cast<std::size_t>(field_width - pos_));
      }
      screen_.print(closing + " ");
      step = Step::redraw;
    } else {
      return end_edit(FieldEnd::function_key, key.fkey);  // an allowed function key
    }
  }
}

}  // namespace drillkit
