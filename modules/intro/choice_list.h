// The four choices of a multiple-choice problem whose texts are made as
// their slots are taken.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "drillkit/choices.h"

namespace intro {

struct PlacedChoices {
  drillkit::ChoiceTexts in_slots;  // slot 1 first
  int correct_slot = 0;            // the slot of the first choice placed
  std::array<int, 4> slot_of{};    // the slot of choice i at [i - 1]
};

// Places choices 1 to 4 in this order, each in a free slot drawn with
// random_int(4); choice(i) makes the text of choice i once its slot is taken,
// so that a value drawn for a choice comes after the draws of its slot.
// Choice 1 is the correct one.
PlacedChoices place_each(drillkit::Drill& drill, const std::function<std::string(int)>& choice);

}  // namespace intro
