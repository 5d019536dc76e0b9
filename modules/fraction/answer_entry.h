// The fraction program's own answer entry: a choice among the four texts of
// a "Fractions" problem, or the whole number of a "Ratios and Proportions"
// problem, judged exactly, with the verdict and the continue prompt after.
#pragma once

#include "drillkit/choices.h"
#include "drillkit/module.h"

namespace drillkit {
class TopicContext;
}

namespace fraction {

// Puts the texts into slots drawn the correct one (the first) first, shows
// them on rows 11 to 14, reads a choice from 1 to 4 under the countdown and
// judges it. Ends the topic after Esc.
drillkit::Outcome present_choices(drillkit::TopicContext& drill, const drillkit::ChoiceTexts& choice_text);

// Reads a whole number of up to five digits under the countdown and judges
// it against correct_answer by its value: 00060 is 60. Ends the topic after Esc.
drillkit::Outcome read_whole_answer(drillkit::TopicContext& drill, int correct_answer);

}  // namespace fraction
