/*
 * Builds the class grid in passes over the records: the first collects which topics and students
 * occur, so that columns and rows can be numbered, and the second adds each record to its cell and
 * its student's sums. Weeks and class means are then worked out from those sums. weakest_topics()
 * needs a finished grid, as it reads the means and the latest percentages.
 */
#include "quillon/class_grid.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

#include "quillon/results_summary.h"
#include "suite/drill_programs.h"

namespace quillon {

namespace {

using platform::ResultRecord;

// The suite's order of a program: its place on the main menu; others after.
std::size_t program_rank(const std::string& program) {
  for (std::size_t i = 0; i < suite::drill_programs.size(); ++i) {
    if (suite::drill_programs[i].program == program) return i;
  }
  return suite::drill_programs.size();
}

std::string subject_of(const std::string& program) {
  const std::size_t rank = program_rank(program);
  if (rank < suite::drill_programs.size()) return std::string(suite::drill_programs[rank].short_name);
  return program;
}

std::string label_of(const std::string& subject, int topic_number) {
  const char initial = subject.empty() ? '?' : static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
  return std::string(1, initial) + std::to_string(topic_number);
}

}  // namespace

std::time_t week_start(std::time_t t) {
  std::tm parts{};
  ::localtime_r(&t, &parts);
  // tm_wday counts from Sunday as 0, so Sunday goes back (0 + 6) % 7 = 6 days and Monday none. A
  // day of 0 or less is carried into the month before by mktime.
  parts.tm_mday -= (parts.tm_wday + 6) % 7;  // back to Monday
  parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
  // Summer time may have begun or ended since that Monday; -1 has mktime work it out for the date
  // itself.
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

ClassGrid make_class_grid(const std::vector<ResultRecord>& oldest_first) {
  ClassGrid grid;
  grid.results = oldest_first.size();
  // The topics, in the suite's order.
  std::map<std::tuple<std::size_t, std::string, int>, std::string> topic_names;
  std::map<std::string, std::size_t> student_index;
  for (const ResultRecord& r : oldest_first) {
    // The key's order is the grid's order; the program's name separates those that share the last
    // rank. A later record overwrites the name, so the newest stays.
    topic_names[{program_rank(r.program), r.program, r.topic_number}] = r.topic;
    student_index.emplace(r.user, 0);
  }
  std::map<std::pair<std::string, int>, std::size_t> topic_index;
  for (const auto& [key, name] : topic_names) {
    const auto& [rank, program, number] = key;
    topic_index[{program, number}] = grid.topics.size();
    const std::string subject = subject_of(program);
    grid.topics.push_back(GridTopic{program, number, name, label_of(subject, number), subject});
  }
  // The indexes were placeholders until now: only the complete map gives the sorted places.
  for (auto& [user, index] : student_index) {
    index = grid.students.size();
    StudentRecord s;
    s.user = user;
    s.trends.resize(grid.topics.size());
    grid.students.push_back(std::move(s));
  }
  grid.latest.assign(grid.students.size(), std::vector<std::optional<int>>(grid.topics.size()));

  std::vector<std::map<std::time_t, long long>> weeks(grid.students.size());
  bool any_time = false;
  for (const ResultRecord& r : oldest_first) {
    const std::size_t s = student_index[r.user];
    const std::size_t t = topic_index[{r.program, r.topic_number}];
    StudentRecord& student = grid.students[s];
    const std::time_t when = result_time(r.when).value_or(0);
    student.trends[t].push_back(TrendPoint{when, r.percent});
    // Overwritten by each later record, so this is the latest percentage only while the input is
    // oldest first.
    grid.latest[s][t] = r.percent;
    ++student.results;
    student.answered += r.answered;
    student.correct += r.correct;
    student.seconds += r.seconds;
    weeks[s][week_start(when)] += r.seconds;
    if (!any_time || when < grid.first) grid.first = when;
    if (!any_time || when > grid.last) grid.last = when;
    any_time = true;
  }
  for (std::size_t s = 0; s < grid.students.size(); ++s) {
    StudentRecord& student = grid.students[s];
    student.percent = overall_percent(student.correct, student.answered);
    if (weeks[s].empty()) continue;
    // Every week from the first to the last, the empty ones as 0.
    const std::time_t last = weeks[s].rbegin()->first;
    // Steps by calendar days, not by 604800 seconds: a week in which the clocks change is longer
    // or shorter, and w would then miss the Monday midnights used as keys.
    for (std::time_t w = weeks[s].begin()->first; w <= last;) {
      const auto found = weeks[s].find(w);
      student.weeks.emplace_back(w, found == weeks[s].end() ? 0 : found->second);
      std::tm parts{};
      ::localtime_r(&w, &parts);
      parts.tm_mday += 7;
      parts.tm_hour = 0;
      parts.tm_isdst = -1;
      w = std::mktime(&parts);
    }
  }
  for (std::size_t t = 0; t < grid.topics.size(); ++t) {
    TopicMean mean;
    // Latest percentages 70 and 75 give (2 * 145 + 2) / (2 * 2) = 73, from a mean of 72.5.
    long long sum = 0;
    for (std::size_t s = 0; s < grid.students.size(); ++s) {
      if (!grid.latest[s][t]) continue;
      sum += *grid.latest[s][t];
      ++mean.tried;
    }
    // To the nearest whole number, halves upwards, as every percentage.
    mean.percent = mean.tried == 0 ? 0 : static_cast<int>((2 * sum + mean.tried) / (2 * mean.tried));
    grid.means.push_back(mean);
  }
  return grid;
}

std::vector<WeakTopic> weakest_topics(const ClassGrid& grid, int threshold, std::size_t most) {
  std::vector<WeakTopic> weak;
  for (std::size_t t = 0; t < grid.topics.size(); ++t) {
    if (grid.means[t].tried == 0) continue;
    WeakTopic w{t, {}};
    for (std::size_t s = 0; s < grid.students.size(); ++s) {
      if (grid.latest[s][t] && *grid.latest[s][t] < threshold) w.below.push_back(s);
    }
    // With a threshold of 60, a topic with a mean of 80 is still listed if one student's latest is
    // 50.
    if (grid.means[t].percent < threshold || !w.below.empty()) weak.push_back(std::move(w));
  }
  // Stable, so topics with equal means keep the grid's order; the cut to `most` must come after
  // it.
  std::stable_sort(weak.begin(), weak.end(), [&](const WeakTopic& a, const WeakTopic& b) {
    return grid.means[a.topic].percent < grid.means[b.topic].percent;
  });
  if (weak.size() > most) weak.resize(most);
  return weak;
}

}  // namespace quillon
