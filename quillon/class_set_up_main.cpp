// quillon-class-set-up: the administrator's `quillon --set-up-class`, a
// program of its own in the suite's directory so that only it loads libacl;
// `quillon --set-up-class` starts it in its place with the same arguments,
// and it reads them as quillon does.
#include <unistd.h>

#include <cstring>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/checked_output.h"
#include "platform/real/handover/exec_handover.h"
#include "platform/real/standard_descriptors.h"
#include "platform/results_file.h"
#include "quillon/class_set_up.h"
#include "quillon/command_line.h"
#include "suite/drill_programs.h"

int main(int argc, char** argv) {
  platform::open_standard_descriptors();
  platform::CheckedOutput out_buffer(STDOUT_FILENO);
  platform::CheckedOutput err_buffer(STDERR_FILENO);
  std::ostream out(&out_buffer);
  std::ostream err(&err_buffer);
  err.setf(std::ios::unitbuf);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const quillon::ParsedCommandLine parsed = quillon::parse_command_line(args);
  int status = 2;
  if (!parsed.line) {
    err << quillon::command_line_error_text(parsed.error);
  } else if (parsed.line->action != quillon::CommandLine::Action::set_up_class) {
    err << quillon::command_line_error_text("quillon-class-set-up takes --set-up-class DIRECTORY --teachers GROUP");
  } else {
    quillon::ClassSetUpPlaces places{platform::suite_config_file, {}};
    for (const suite::DrillProgram& p : suite::drill_programs) {
      places.drill_programs.push_back(platform::suite_directory() / p.program);
    }
    status = quillon::set_up_class(parsed.line->class_set_up, places, out, err);
  }
  if (!out_buffer.close()) {
    err << "quillon: write error: " << std::strerror(out_buffer.error()) << '\n';
    status = 1;
  }
  if (!err_buffer.close()) status = 1;
  return status;
}
