// The results journal: where a drill program puts the result of every topic
// it ends with a final score. The program says what happened; the journal
// adds the time, the user and the program's name and keeps it.
#pragma once

#include <string>

namespace platform {

struct TopicResult {
  int topic_number = 0;
  std::string topic;  // the topic's name as its menu shows it (code page 437)
  int answered = 0;
  int correct = 0;
  int percent = 0;     // as the score screen shows it
  int seconds = 0;     // from the start of the topic to its final score
  int time_limit = 0;  // seconds per answer; 0: none
  friend bool operator==(const TopicResult&, const TopicResult&) = default;
};

class ResultsJournal {
 public:
  virtual ~ResultsJournal() = default;
  // Keeps one result. Never throws and never stops the program: a result
  // that cannot be kept is lost, and the journal remembers that it was.
  virtual void record(const TopicResult& result) noexcept = 0;
};

// A journal that keeps nothing, for a platform whose topics are not a
// student's practice (a printed worksheet, say).
class NoResultsJournal final : public ResultsJournal {
 public:
  void record(const TopicResult&) noexcept override {}
};

}  // namespace platform
