// quillon-report: the teacher's report, a program of its own in the
// suite's directory so that the main menu's start does not load cairo,
// Pango and their libraries; `quillon --report` starts it in its place with
// the same arguments, and it reads them as quillon does.
#include "platform/real/standard_descriptors.h"
#include "platform/results_file.h"
#include "quillon/command_program.h"
#include "quillon/report/report_command.h"

int main(int argc, char** argv) {
  platform::open_standard_descriptors();
  return quillon::run_command_program(
      argc, argv, quillon::CommandLine::Action::report, "quillon-report makes the report of --report FILE.pdf only",
      [](const quillon::CommandLine& line, std::ostream&, std::ostream& err) {
        return quillon::make_report(line, {platform::results_file_path_from_environment(), platform::suite_config_file},
                                    err);
      });
}
