/*
 * Makes each program's module once, only to count its topics, and numbers them from 1.
 */
#include "tests/worksheet/every_topic.h"

namespace worksheet_testing {

std::vector<ProgramTopic> every_printable_topic() {
  std::vector<ProgramTopic> topics;
  for (const suite::DrillModule& entry : suite::drill_modules()) {
    const auto module = entry.make();
    for (int t = 1; t <= static_cast<int>(module->topics.size()); ++t) {
      std::string name(entry.program);
      // GoogleTest allows no hyphen in a parameter's name.
      for (char& c : name) c = c == '-' ? '_' : c;
      topics.push_back({&entry, t, name + "_" + std::to_string(t)});
    }
  }
  return topics;
}

}  // namespace worksheet_testing
