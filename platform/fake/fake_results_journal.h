// A results journal for tests: the in-memory one, every result kept in
// order, or, when told to fail, none (as a full disk would lose them), with
// the loss remembered.
#pragma once

#include "platform/memory/memory_results_journal.h"

namespace platform {

class FakeResultsJournal : public MemoryResultsJournal {
 public:
  bool failing = false;
  bool lost = false;

  void record(const TopicResult& result) noexcept override {
    if (failing) {
      lost = true;
    } else {
      MemoryResultsJournal::record(result);
    }
  }
};

}  // namespace platform
