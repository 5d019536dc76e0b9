// What the teacher's views make of a class's results: the grid of students
// against topics (each cell the student's latest percentage in the topic),
// each topic's class mean, the weakest topics with the students below a
// threshold in each, and each student's progress over time.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/results_text.h"

namespace quillon {

struct GridTopic {
  std::string program;  // "geometry-drills"
  int topic_number = 0;
  std::string name;     // as its latest result names it
  std::string label;    // short: the program's initial and the topic's number, "G1"
  std::string subject;  // the program's short name, "geometry"
};

struct TopicMean {
  int percent = 0;  // the mean of the latest percentages of those who tried it
  int tried = 0;    // how many students tried it
};

// One result of a student in a topic, for the charts.
struct TrendPoint {
  std::time_t when = 0;
  int percent = 0;
};

struct StudentRecord {
  std::string user;
  std::vector<std::vector<TrendPoint>> trends;  // per topic of the grid, oldest first; empty: not tried
  int results = 0;
  long long answered = 0;
  long long correct = 0;
  long long seconds = 0;
  int percent = 0;  // of all answered
  // Seconds spent per week, each week from its Monday (local time), oldest
  // first, from the student's first week to the last with no week left out.
  std::vector<std::pair<std::time_t, long long>> weeks;
};

struct ClassGrid {
  // Grouped by program in the main menu's order (others after, by name),
  // then by topic number; only topics somebody played.
  std::vector<GridTopic> topics;
  std::vector<StudentRecord> students;  // sorted by name
  // latest[s][t]: the latest percentage of students[s] in topics[t]; none: not tried.
  std::vector<std::vector<std::optional<int>>> latest;
  std::vector<TopicMean> means;  // per topic
  std::size_t results = 0;
  std::time_t first = 0;  // the earliest and the latest result's time
  std::time_t last = 0;
};

ClassGrid make_class_grid(const std::vector<platform::ResultRecord>& oldest_first);

struct WeakTopic {
  std::size_t topic = 0;           // in grid.topics
  std::vector<std::size_t> below;  // students (in grid.students) whose latest is below the threshold
};

// The topics whose class mean is below `threshold` or that have a student
// below it, weakest mean first, at most `most` of them.
std::vector<WeakTopic> weakest_topics(const ClassGrid& grid, int threshold, std::size_t most = 6);

// The Monday 00:00 (local time) of the week holding `t`.
std::time_t week_start(std::time_t t);

}  // namespace quillon
