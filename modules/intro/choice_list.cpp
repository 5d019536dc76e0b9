#include "modules/intro/choice_list.h"

#include "drillkit/choices.h"
#include "drillkit/drill.h"

namespace intro {

PlacedChoices place_choices(drillkit::Drill& drill, const std::function<std::string(int)>& choice) {
  PlacedChoices placed;
  drillkit::ChoiceSlots slots;
  for (int i = 1; i <= 4; ++i) {
    const int slot = slots.take(drill);
    if (i == 1) placed.correct_slot = slot;
    placed.text[static_cast<std::size_t>(slot - 1)] = choice(i);
  }
  return placed;
}

void list_choices(drillkit::Drill& drill, int first_row, int col, const std::array<std::string, 4>& text) {
  for (int i = 1; i <= 4; ++i) {
    drill.print_at(first_row + i - 1, col, std::to_string(i) + ")  " + text[static_cast<std::size_t>(i - 1)]);
  }
}

}  // namespace intro
