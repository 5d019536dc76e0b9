/*
 * Deals the four choices into free slots in turn, making each text only after its slot is drawn;
 * choices and slots count from 1, the arrays from 0.
 */
#include "modules/intro/choice_list.h"

#include "drillkit/drill.h"

namespace intro {

PlacedChoices place_each(drillkit::Drill& drill, const std::function<std::string(int)>& choice) {
  PlacedChoices placed;
  drillkit::ChoiceSlots slots;
  for (int i = 1; i <= 4; ++i) {
    const int slot = slots.take(drill);
    if (i == 1) placed.correct_slot = slot;
    placed.slot_of[static_cast<std::size_t>(i - 1)] = slot;
    placed.in_slots[static_cast<std::size_t>(slot - 1)] = choice(i);
  }
  return placed;
}

}  // namespace intro
