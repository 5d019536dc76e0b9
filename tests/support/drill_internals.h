// The parts of a Drill that only drillkit uses, for the tests of those parts:
// the key reader, the field editor, the countdown and the score screen run
// on their own, and the state they start from set up directly, where
// driving the program to it would hide what they check.
#pragma once

#include "drillkit/countdown.h"
#include "drillkit/drill.h"

namespace testing_support {

class DrillInternals {
 public:
  static drillkit::Countdown& countdown(drillkit::Drill& d) { return d.countdown_; }
  static drillkit::AllowedSets& allowed_sets(drillkit::Drill& d) { return d.allowed_sets; }
  static int next_screen(const drillkit::Drill& d) { return d.next_screen; }
  static drillkit::KeyRead read_key(drillkit::Drill& d, const drillkit::FieldSpec& field) { return d.read_key(field); }
  static drillkit::FieldResult edit_field(drillkit::Drill& d, const drillkit::FieldSpec& field) {
    return d.edit_field(field);
  }
  static void countdown_reset(drillkit::Drill& d) { d.countdown_reset(); }
  static void countdown_start(drillkit::Drill& d) { d.countdown_start(); }
  static void countdown_check(drillkit::Drill& d) { d.countdown_check(); }
  static void show_score(drillkit::Drill& d, bool current_score) { d.show_score(current_score); }
  static void set_score(drillkit::Drill& d, int topic_name_length, int correct, int wrong) {
    d.topic_name_length_ = topic_name_length;
    d.correct_count_ = correct;
    d.wrong_count_ = wrong;
  }
};

}  // namespace testing_support
