#include "drillkit/choices.h"

#include "drillkit/drill.h"

namespace drillkit {

int ChoiceSlots::take(Drill& drill, const std::function<void()>& also_draw) {
  for (;;) {
    const int slot = drill.random_int(4);
    if (also_draw) also_draw();
    if (!used_[slot - 1]) {
      used_[slot - 1] = true;
      return slot;
    }
  }
}

int place_choices(Drill& drill, const ChoiceTexts& texts, int col) {
  ChoiceSlots slots;
  std::array<const std::string*, 4> in_slot{};
  for (const std::string& text : texts) in_slot[static_cast<std::size_t>(slots.take(drill) - 1)] = &text;
  int correct = 0;
  ChoiceTexts shown;
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string& text = *in_slot[static_cast<std::size_t>(slot - 1)];
    if (&text == &texts[0]) correct = slot;
    shown[static_cast<std::size_t>(slot - 1)] = text;
  }
  show_choices(drill, shown, 11, col);
  return correct;
}

void show_choices(Drill& drill, const ChoiceTexts& in_slots, int first_row, int col) {
  for (int slot = 1; slot <= 4; ++slot) {
    drill.print_at(first_row + slot - 1, col, std::to_string(slot) + ")  " + in_slots[static_cast<std::size_t>(slot - 1)]);
  }
}

}  // namespace drillkit
