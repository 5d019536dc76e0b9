// A results journal that also tells the page of every result it keeps, so
// that the page can report the topic to the learning platform it runs in
// (web/scorm.js): the program, the topic and its counts, as the journal got
// them. Without a platform the page ignores it.
#pragma once

#include <string>

#include "platform/results_journal.h"

namespace platform {

class ReportedResultsJournal final : public ResultsJournal {
 public:
  ReportedResultsJournal(ResultsJournal& kept, std::string program) : kept_(kept), program_(std::move(program)) {}

  void record(const TopicResult& result) noexcept override;

 private:
  ResultsJournal& kept_;
  std::string program_;
};

}  // namespace platform
