/*
 * Turns the UTC times of results into local dates and back into moments, and condenses a list of
 * results into one summary per program and topic. UTC text is read with timegm and local dates
 * with mktime, so what counts as a day follows the time zone of the machine. The screen takes its
 * day headings and times from here, and the selection of results its period bounds. summarise
 * relies on its input being oldest first.
 */
#include "quillon/results_summary.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace quillon {

namespace {

// Checks neither the range nor the characters; the caller answers for both. digits("2026-12-22",
// 5, 2) goes from 1 to 12.
int digits(std::string_view text, std::size_t at, std::size_t n) {
  int v = 0;
  for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
  return v;
}

// Two digits with a leading zero, for 0 to 99 only: 9 gives "09".
std::string two(int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }

}  // namespace

std::optional<std::time_t> result_time(std::string_view when) {
  if (when.size() != 20) return std::nullopt;
  std::tm parts{};
  parts.tm_year = digits(when, 0, 4) - 1900;
  parts.tm_mon = digits(when, 5, 2) - 1;
  parts.tm_mday = digits(when, 8, 2);
  parts.tm_hour = digits(when, 11, 2);
  parts.tm_min = digits(when, 14, 2);
  parts.tm_sec = digits(when, 17, 2);
  // Reads the parts as UTC whatever the time zone, where mktime would take them as local.
  // "2026-12-22T08:40:00Z" is thus 09:40 in a zone one hour ahead.
  return ::timegm(&parts);
}

LocalTime local_time(std::string_view when) {
  const std::optional<std::time_t> t = result_time(when);
  std::tm parts{};
  if (!t || ::localtime_r(&*t, &parts) == nullptr) return {"?", "?"};
  return {std::to_string(parts.tm_year + 1900) + "-" + two(parts.tm_mon + 1) + "-" + two(parts.tm_mday),
          two(parts.tm_hour) + ":" + two(parts.tm_min)};
}

std::optional<std::time_t> local_date_start(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (date[i] < '0' || date[i] > '9') return std::nullopt;
  }
  std::tm parts{};
  parts.tm_year = digits(date, 0, 4) - 1900;
  parts.tm_mon = digits(date, 5, 2) - 1;
  parts.tm_mday = digits(date, 8, 2);
  // Lets mktime find out whether summer time holds on that date; a fixed 0 would put midnight an
  // hour off in summer.
  parts.tm_isdst = -1;
  const std::tm asked = parts;
  const std::time_t start = std::mktime(&parts);
  // mktime moves 31 April to 1 May: such a date does not exist.
  if (start == -1 || parts.tm_mday != asked.tm_mday || parts.tm_mon != asked.tm_mon) return std::nullopt;
  return start;
}

std::optional<std::time_t> local_date_end(std::string_view date) {
  // Checked first because the day is raised below: 31 April would otherwise pass as 32 April and
  // become 2 May.
  if (!local_date_start(date)) return std::nullopt;
  std::tm parts{};
  parts.tm_year = digits(date, 0, 4) - 1900;
  parts.tm_mon = digits(date, 5, 2) - 1;
  parts.tm_mday = digits(date, 8, 2) + 1;  // mktime carries it into the next month or year
  parts.tm_isdst = -1;
  // Asks for the next midnight instead of adding 24 hours, as a day on which the clocks change has
  // 23 or 25. For 2026-12-31 day 32 becomes 1 January 2027.
  const std::time_t end = std::mktime(&parts);
  if (end == -1) return std::nullopt;
  return end;
}

std::string long_date(std::string_view date) {
  static constexpr std::array<const char*, 7> days{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
  static constexpr std::array<const char*, 12> months{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
  const std::optional<std::time_t> start = local_date_start(date);
  std::tm parts{};
  // A text that is no date, such as the "?" of local_time, is shown as it is.
  if (!start || ::localtime_r(&*start, &parts) == nullptr) return std::string(date);
  return std::string(days[static_cast<std::size_t>(parts.tm_wday)]) + " " + std::to_string(parts.tm_mday) + " " +
         months[static_cast<std::size_t>(parts.tm_mon)] + " " + std::to_string(parts.tm_year + 1900);
}

int overall_percent(long long correct, long long answered) {
  if (answered <= 0) return 0;
  // Adding half the divisor before the whole division rounds halves up: 1 of 8 is 208 / 16 = 13,
  // and 2 of 3 is 403 / 6 = 67.
  return static_cast<int>((200 * correct + answered) / (2 * answered));
}

std::vector<TopicSummary> summarise(const std::vector<platform::ResultRecord>& oldest_first) {
  std::map<std::pair<std::string, int>, std::size_t> index;
  std::vector<TopicSummary> summaries;
  std::vector<std::size_t> last_seen;  // the position of each summary's latest result
  for (std::size_t i = 0; i < oldest_first.size(); ++i) {
    const platform::ResultRecord& r = oldest_first[i];
    // The map holds positions, not pointers, because summaries may move its elements as it grows.
    // For a key already there, try_emplace leaves the old position.
    const auto [at, added] = index.try_emplace({r.program, r.topic_number}, summaries.size());
    if (added) {
      summaries.emplace_back();
      summaries.back().program = r.program;
      summaries.back().topic_number = r.topic_number;
      last_seen.push_back(0);
    }
    TopicSummary& s = summaries[at->second];
    // Overwritten by each result, so the latest name stays; a renamed topic remains one summary,
    // as the name is not in the key.
    s.topic = r.topic;
    ++s.visits;
    s.answered += r.answered;
    s.correct += r.correct;
    s.last_percents.push_back(r.percent);
    if (s.last_percents.size() > kept_percents) s.last_percents.erase(s.last_percents.begin());
    last_seen[at->second] = i;
  }
  std::vector<std::size_t> order(summaries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // No two summaries share a latest result, so there are no ties and the order is fully
  // determined.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return last_seen[a] > last_seen[b]; });
  std::vector<TopicSummary> sorted;
  for (std::size_t i : order) {
    // Taken from the totals, not as the mean of the visits: 1 of 2 and 9 of 10 make 10 of 12,
    // which is 83, not 70.
    summaries[i].percent = overall_percent(summaries[i].correct, summaries[i].answered);
    sorted.push_back(std::move(summaries[i]));
  }
  return sorted;
}

}  // namespace quillon
