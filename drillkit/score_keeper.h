// The score of the topic being played: the right and wrong answers since the
// topic menu or the title screen, and the time of day the topic began; its
// percentage, and the topic's result for the results journal.
#pragma once

#include <optional>
#include <string>

#include "platform/results_journal.h"

namespace drillkit {

// The percentage of correct answers to the nearest whole number, halves
// upwards, computed in single precision; 0 when nothing was answered.
int score_percentage(int correct, int wrong);

class ScoreKeeper {
 public:
  // Both counts back to 0.
  void clear() { correct_ = wrong_ = 0; }
  void count_right() { ++correct_; }
  void count_wrong() { ++wrong_; }
  // The topic began at `now`, seconds since midnight.
  void start_topic(int now) { started_at_ = now; }

  int correct() const { return correct_; }
  int wrong() const { return wrong_; }
  int answered() const { return correct_ + wrong_; }
  int percentage() const { return score_percentage(correct_, wrong_); }

  // The result of the topic ended at `now` (seconds since midnight; a topic
  // that ran past midnight counts right); none when nothing was answered.
  // A time limit of 0 or below is recorded as 0, none.
  std::optional<platform::TopicResult> result(int topic_number, const std::string& topic, int now,
                                              int time_limit) const;

 private:
  int correct_ = 0;
  int wrong_ = 0;
  int started_at_ = 0;
};

}  // namespace drillkit
