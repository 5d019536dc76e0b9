/*
 * Lays out the texts first, since the question entered is built from what that placement returns.
 */
#include "modules/polynomial/show_choices.h"

#include "drillkit/drill.h"

namespace polynomial {

drillkit::Outcome show_choices(drillkit::Drill& drill, const drillkit::ChoiceTexts& texts, int col) {
  return drill.enter_answer(drillkit::Question::choice(drillkit::place_choices(drill, texts, col)));
}

}  // namespace polynomial
