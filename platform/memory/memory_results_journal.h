// A results journal kept in memory: every result in order, for a program
// that shows them itself rather than writing them to a file.
#pragma once

#include <vector>

#include "platform/results_journal.h"

namespace platform {

class MemoryResultsJournal : public ResultsJournal {
 public:
  std::vector<TopicResult> results;

  void record(const TopicResult& result) noexcept override { results.push_back(result); }
};

}  // namespace platform
