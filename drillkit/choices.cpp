/*
 * Deals the four choices into random slots and prints them as a numbered column. A fresh
 * ChoiceSlots tracks the taken slots for one problem; place_each fills them in choice order, and
 * show_choices then prints by slot. place_choices runs both and hands back where the correct text
 * landed.
 */
#include "drillkit/choices.h"

#include "drillkit/topic_context.h"

namespace drillkit {

// At most four calls per object: once every slot is used, the loop never ends.
int ChoiceSlots::take(TopicContext& drill, const std::function<void()>& also_draw) {
  for (;;) {
    const int slot = drill.random_int(4);
    if (also_draw) also_draw();
    if (!used_[slot - 1]) {
      used_[slot - 1] = true;
      return slot;
    }
  }
}

PlacedChoices place_each(TopicContext& drill, const std::function<std::string(int)>& choice,
                         const std::function<void()>& also_draw) {
  PlacedChoices placed;
  ChoiceSlots slots;
  for (int i = 1; i <= 4; ++i) {
    const int slot = slots.take(drill, also_draw);
    // Draws of 3, 3, 1, 4, 2 put choice 1 in slot 3, reject the second 3, and leave slot_of as {3,
    // 1, 4, 2}.
    if (i == 1) placed.correct_slot = slot;
    placed.slot_of[static_cast<std::size_t>(i - 1)] = slot;
    placed.in_slots[static_cast<std::size_t>(slot - 1)] = choice(i);
  }
  return placed;
}

int place_choices(TopicContext& drill, const ChoiceTexts& texts, int col) {
  const PlacedChoices placed = place_each(drill, [&](int i) { return texts[static_cast<std::size_t>(i - 1)]; });
  show_choices(drill, placed.in_slots, 11, col);
  return placed.correct_slot;
}

void show_choices(TopicContext& drill, const ChoiceTexts& in_slots, int first_row, int col) {
  for (int slot = 1; slot <= 4; ++slot) {
    drill.print_at(first_row + slot - 1, col, choice_label(slot) + "  " + in_slots[static_cast<std::size_t>(slot - 1)]);
  }
}

std::string choice_label(int slot) { return std::to_string(slot) + ")"; }

}  // namespace drillkit
