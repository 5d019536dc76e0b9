// The main menu's command line: the input split at NUL bytes into arguments.
//
// Property: a command line that is accepted holds only values within their
// limits (the settings it makes pass the settings check), a program of the
// table and a topic that program has; one that is refused says why on one line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "quillon/command_line.h"
#include "quillon/settings.h"
#include "suite/drill_programs.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  std::size_t start = 0;
  while (start <= input.size() && args.size() < 64) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    args.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  const quillon::ParsedCommandLine parsed = quillon::parse_command_line(args);
  if (!parsed.line) {
    FUZZ_CHECK(!parsed.error.empty());
    return 0;
  }
  const quillon::CommandLine& line = *parsed.line;
  FUZZ_CHECK(!quillon::settings_problem(quillon::apply_overrides(quillon::Settings{}, line.overrides)));
  if (line.program) {
    FUZZ_CHECK(*line.program >= 0 && *line.program < suite::program_count);
    if (line.topic) {
      FUZZ_CHECK(*line.topic >= 1 &&
                 *line.topic <= suite::drill_programs[static_cast<std::size_t>(*line.program)].topic_count);
    }
  }
  return 0;
}
