// A results journal for tests: every result kept in order, or, when told to
// fail, none (as a full disk would lose them), with the loss remembered.
#pragma once

#include <vector>

#include "platform/results_journal.h"

namespace platform {

class FakeResultsJournal : public ResultsJournal {
 public:
  std::vector<TopicResult> results;
  bool failing = false;
  bool lost = false;

  void record(const TopicResult& result) noexcept override {
    if (failing) {
      lost = true;
    } else {
      results.push_back(result);
    }
  }
};

}  // namespace platform
