// Every topic of every drill program, as test parameters: the program's line
// of the table of drill modules and the topic's number.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "modules/drill_modules.h"

namespace worksheet_testing {

struct ProgramTopic {
  const suite::DrillModule* program;
  int topic;
  std::string name;  // for the test's name: "fraction_drills_2"
};

std::vector<ProgramTopic> every_printable_topic();

inline void PrintTo(const ProgramTopic& p, std::ostream* os) { *os << p.name; }

}  // namespace worksheet_testing
