/*
 * Turns the answer counts into a percentage and a result record.
 */
#include "drillkit/score_keeper.h"

#include "platform/clock.h"

namespace drillkit {

int score_percentage(int correct, int wrong) {
  if (correct + wrong == 0) return 0;
  const float share = static_cast<float>(correct) / static_cast<float>(correct + wrong);
  // For 2 right of 3, 666.7 + 5 is 671.7, a tenth of it 67.17, cut to 67.
  return static_cast<int>((share * 1000.0f + 5.0f) / 10.0f);
}

std::optional<platform::TopicResult> ScoreKeeper::result(int topic_number, const std::string& topic, int now,
                                                         int time_limit) const {
  if (answered() == 0) return std::nullopt;
  // Adding a day before the remainder keeps the time from going negative: begun 10 seconds before
  // midnight and ended 20 after, it is 30.
  return platform::TopicResult{
      .topic_number = topic_number,
      .topic = topic,
      .answered = answered(),
      .correct = correct_,
      .percent = percentage(),
      .seconds = (now - started_at_ + platform::seconds_per_day) % platform::seconds_per_day,
      .time_limit = time_limit > 0 ? time_limit : 0,
  };
}

}  // namespace drillkit
