// The four choices of a multiple-choice problem, placed and shown the one way
// every program does it: each choice goes into a slot drawn with
// random_int(4) until a free one comes, the correct choice first, and the
// slots are shown in order, each as its number, ")  " and its text.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace drillkit {

class TopicContext;

class ChoiceSlots {
 public:
  // Draws random_int(4) until a free slot comes (calling also_draw after each
  // draw of the slot, for values drawn together with it), takes it and
  // returns it, 1 to 4.
  int take(TopicContext& drill, const std::function<void()>& also_draw = {});
  bool used(int slot) const { return used_[slot - 1]; }

 private:
  std::array<bool, 4> used_{};
};

// The four answer texts of a multiple-choice problem, the correct one first.
using ChoiceTexts = std::array<std::string, 4>;

// Four choices in their slots.
struct PlacedChoices {
  ChoiceTexts in_slots;          // slot 1 first
  int correct_slot = 0;          // the slot of the first choice placed
  std::array<int, 4> slot_of{};  // the slot of choice i at [i - 1]
};

// Places choices 1 to 4 in this order, each in a slot taken as above (with
// also_draw after every draw of its slot); choice(i) makes the text of
// choice i once its slot is taken, so that a value drawn for a choice, or
// drawn with its slot, comes after the draws of its slot. Choice 1 is the
// correct one.
PlacedChoices place_each(TopicContext& drill, const std::function<std::string(int)>& choice,
                         const std::function<void()>& also_draw = {});

// Puts the texts into slots taken as above, the correct one first, then the
// others in their order, and shows them on rows 11 to 14 from column L + col.
// Returns the slot of the correct text.
int place_choices(TopicContext& drill, const ChoiceTexts& texts, int col);

// Shows four texts in slot order on rows first_row to first_row + 3 from
// column L + col: the slot's number, ")  " and the text.
void show_choices(TopicContext& drill, const ChoiceTexts& in_slots, int first_row, int col);

// The label of a slot in front of its text: "1)" to "4)".
std::string choice_label(int slot);

}  // namespace drillkit
