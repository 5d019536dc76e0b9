// quillon-report: the teacher's report, a program of its own in the
// suite's directory so that the main menu's start does not load cairo,
// Pango and their libraries; `quillon --report` starts it in its place with
// the same arguments, and it reads them as quillon does.
#include <unistd.h>

#include <cstring>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/checked_output.h"
#include "platform/real/standard_descriptors.h"
#include "platform/results_file.h"
#include "quillon/command_line.h"
#include "quillon/report/report_command.h"

int main(int argc, char** argv) {
  platform::open_standard_descriptors();
  platform::CheckedOutput err_buffer(STDERR_FILENO);
  std::ostream err(&err_buffer);
  err.setf(std::ios::unitbuf);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const quillon::ParsedCommandLine parsed = quillon::parse_command_line(args);
  int status = 2;
  if (!parsed.line) {
    err << quillon::command_line_error_text(parsed.error);
  } else if (parsed.line->action != quillon::CommandLine::Action::report) {
    err << quillon::command_line_error_text("quillon-report makes the report of --report FILE.pdf only");
  } else {
    status = quillon::make_report(*parsed.line,
                                  {platform::results_file_path_from_environment(), platform::suite_config_file}, err);
  }
  if (!err_buffer.close()) status = 1;
  return status;
}
