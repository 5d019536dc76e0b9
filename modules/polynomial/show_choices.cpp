#include "modules/polynomial/show_choices.h"

#include "drillkit/drill.h"

namespace polynomial {

drillkit::Outcome show_choices(drillkit::Drill& drill, const drillkit::ChoiceTexts& texts, int col) {
  drill.hand_over_choice();
  drill.expected_answer = drillkit::place_choices(drill, texts, col);
  return drill.enter_answer();
}

}  // namespace polynomial
