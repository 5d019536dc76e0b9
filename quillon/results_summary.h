// What the results screen and the command line make of the results read
// back: the local date and time of each, and a summary per program and
// topic.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/results_text.h"

namespace quillon {

// The moment a result's UTC time stands for; nothing when it is no time.
std::optional<std::time_t> result_time(std::string_view when);

// The local date and time: "2026-12-22" and "09:40".
struct LocalTime {
  std::string date;
  std::string time;
};
LocalTime local_time(std::string_view when);

// The local midnight that starts the date "2026-12-22"; nothing for a text
// that is no such date.
std::optional<std::time_t> local_date_start(std::string_view date);

// The local midnight that ends the date: the start of the next day.
std::optional<std::time_t> local_date_end(std::string_view date);

// A date as the results screen heads its day: "Tuesday 22 December 2026".
std::string long_date(std::string_view date);

// The percentage of `correct` in `answered`, to the nearest whole number,
// halves upwards, as the score display rounds it; 0 for none answered.
int overall_percent(long long correct, long long answered);

struct TopicSummary {
  std::string program;
  int topic_number = 0;
  std::string topic;  // as its latest result names it
  int visits = 0;
  long long answered = 0;
  long long correct = 0;
  int percent = 0;
  std::vector<int> last_percents;  // the percentages of its latest visits, oldest first
};

// How many of a topic's latest percentages a summary keeps.
inline constexpr std::size_t kept_percents = 7;

// One summary per program and topic, the topic practised last first.
std::vector<TopicSummary> summarise(const std::vector<platform::ResultRecord>& oldest_first);

}  // namespace quillon
