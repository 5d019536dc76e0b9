// The four choices of a multiple-choice problem: placed in their drawn slots,
// the correct one first, and listed one per row.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace drillkit {
class Drill;
}

namespace intro {

struct PlacedChoices {
  std::array<std::string, 4> text;  // in screen order, slot 1 first
  int correct_slot = 0;             // the slot of the first choice placed
};

// Places choices 1 to 4 in this order, each in a free slot drawn with
// random_int(4); choice(i) gives the text of choice i once its slot is taken,
// so that a value drawn for a choice comes after the draws of its slot.
// Choice 1 is the correct one.
PlacedChoices place_choices(drillkit::Drill& drill, const std::function<std::string(int)>& choice);

// The four choices on rows first_row to first_row + 3 from column col: the
// choice number, ")  ", the text.
void list_choices(drillkit::Drill& drill, int first_row, int col, const std::array<std::string, 4>& text);

}  // namespace intro
