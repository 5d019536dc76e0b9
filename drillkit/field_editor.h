// The field editor: a one-line field between brackets, typed into in
// overwrite or insert mode and read back from the screen, which holds the
// master copy of its text. With width 0 it is a wait for an allowed key.
// Its keys come from the key reader; a field is given as one FieldSpec and
// its end comes back as a value, so no field inherits anything from the one
// before it.
#pragma once

#include <string>

#include "drillkit/field_setup.h"
#include "drillkit/key_reader.h"
#include "drillkit/sounds.h"
#include "platform/common_block.h"
#include "platform/screen.h"

namespace drillkit {

class FieldEditor {
 public:
  // The block gives the margin and the cursor's scale.
  FieldEditor(platform::Screen& screen, KeyReader& keys, Sounds& sounds, const platform::CommonBlock& block)
      : screen_(screen), keys_(keys), sounds_(sounds), block_(block) {}

  // Opens the field, edits it to its end and says how it ended.
  FieldResult edit(const FieldSpec& field);
  // The field being edited, while the program waits in one (for checks of
  // every field a program opens); none between edits.
  const FieldSpec* open_field() const { return editing_ ? &field_ : nullptr; }
  // The normal cursor: scan lines 6k to 6k + 1, k being the block's
  // cursor_scale (k + 1 to 6k + 1 while inserting).
  void set_cursor_normal();

 private:
  void set_cursor_insert();
  void read_back(int first);
  FieldResult end_edit(FieldEnd end, int fkey);

  platform::Screen& screen_;
  KeyReader& keys_;
  Sounds& sounds_;
  const platform::CommonBlock& block_;
  // The field being edited, its text, the cursor's place in it.
  FieldSpec field_;
  bool editing_ = false;
  std::string buffer_ = std::string(25, ' ');
  int pos_ = 1;
  bool insert_mode_ = false;
  int text_col_ = 1;
};

}  // namespace drillkit
