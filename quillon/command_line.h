// The main menu's command line, for teachers and tests. It is read before
// the terminal is touched; a bad option ends the program with a message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillon/results_command.h"
#include "quillon/settings.h"

namespace quillon {

// --set-up-class DIRECTORY --teachers GROUP, for the administrator.
struct ClassSetUpOptions {
  std::string directory;  // an absolute path
  std::string teachers;
  friend bool operator==(const ClassSetUpOptions&, const ClassSetUpOptions&) = default;
};

// --report FILE: the teacher's report of the results chosen as for
// --results (results.select).
struct ReportOptions {
  std::string file;  // "-": standard output
  int below = 60;    // --below: the percentage under which a student is named
  friend bool operator==(const ReportOptions&, const ReportOptions&) = default;
};

struct CommandLine {
  enum class Action { run, help, version, results, report, set_up_class };
  Action action = Action::run;
  ResultsOptions results;  // --results: what to print; its choice of results also --report's
  ReportOptions report;
  ClassSetUpOptions class_set_up;
  Overrides overrides;
  std::optional<int> program;  // --module: start this drill program at once
  std::optional<int> topic;    // --topic: on this topic's title screen
  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

struct ParsedCommandLine {
  std::optional<CommandLine> line;
  std::string error;  // one line, when line is nullopt
};

// The arguments after the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string_view>& args);

// The --help text.
std::string usage_text();
// The --version text.
std::string version_text();
// What a bad command line prints on stderr: `error` and where to look.
std::string command_line_error_text(const std::string& error);

// The settings with the overrides applied.
Settings apply_overrides(Settings settings, const Overrides& overrides);

}  // namespace quillon
