// The placement of the four choices of a multiple-choice problem: each choice
// goes into a slot drawn with random_int(4) until a free one comes, the
// correct choice first.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace drillkit {

class Drill;

class ChoiceSlots {
 public:
  // Draws random_int(4) until a free slot comes (calling also_draw after each
  // draw of the slot, for values drawn together with it), takes it and
  // returns it, 1 to 4.
  int take(Drill& drill, const std::function<void()>& also_draw = {});
  bool used(int slot) const { return used_[slot - 1]; }

 private:
  std::array<bool, 4> used_{};
};

// The four answer texts of a multiple-choice problem, the correct one first.
using ChoiceTexts = std::array<std::string, 4>;

// Puts the texts into slots taken as above, the correct one first, then the
// others in their order, and shows them on rows 11 to 14 from column L + col:
// the slot's number, ")  " and the text of that slot. Returns the slot of
// the correct text.
int place_choices(Drill& drill, const ChoiceTexts& texts, int col);

// Shows four texts in slot order on rows first_row to first_row + 3 from
// column L + col: the slot's number, ")  " and the text.
void show_choices(Drill& drill, const ChoiceTexts& in_slots, int first_row, int col);

}  // namespace drillkit
