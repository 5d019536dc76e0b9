// Results files for the tests of the results screen and the command line:
// lines as the journal writes them, times in UTC, and the local time zone
// set to UTC so that the times shown are the times written.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/results_text.h"

namespace quillon {

inline void use_utc_as_local_time() {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
}

inline platform::ResultRecord result(const std::string& when, const std::string& program, int topic_number,
                                     const std::string& topic, int answered, int correct, int percent,
                                     const std::string& user = "ana") {
  return platform::ResultRecord{when, user, program, topic_number, topic, answered, correct, percent, 60, 0};
}

// The version line, then the results, then any further text (a damaged line, say).
inline void write_results(const std::filesystem::path& file, const std::vector<platform::ResultRecord>& records,
                          const std::string& more = "") {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << platform::results_version_line << '\n';
  for (const platform::ResultRecord& r : records) out << platform::result_line(r);
  out << more;
}

}  // namespace quillon
