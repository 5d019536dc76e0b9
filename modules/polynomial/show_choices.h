// The end of every multiple-choice problem of the polynomial program: the
// four texts shuffled onto rows 11 to 14, the hand-over of a choice, and the
// answer entry.
#pragma once

#include "drillkit/choices.h"
#include "drillkit/module.h"

namespace drillkit {
class Drill;
}

namespace polynomial {

// Shows the texts (the correct one first) from column L + col and reads the
// student's choice.
drillkit::Outcome show_choices(drillkit::Drill& drill, const drillkit::ChoiceTexts& texts, int col);

}  // namespace polynomial
