// The parts of a Drill's state that tests set up directly, where driving
// the program to that state would hide what they check: the countdown armed
// for a field opened by hand, the score counts of the score screen.
#pragma once

#include "drillkit/countdown.h"
#include "drillkit/drill.h"

namespace testing_support {

class DrillInternals {
 public:
  static drillkit::Countdown& countdown(drillkit::Drill& d) { return d.countdown_; }
  static void set_score(drillkit::Drill& d, int topic_name_length, int correct, int wrong) {
    d.topic_name_length_ = topic_name_length;
    d.correct_count_ = correct;
    d.wrong_count_ = wrong;
  }
};

}  // namespace testing_support
