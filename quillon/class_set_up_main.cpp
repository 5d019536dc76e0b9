// quillon-class-set-up: the administrator's `quillon --set-up-class`, a
// program of its own in the suite's directory so that only it loads libacl;
// `quillon --set-up-class` starts it in its place with the same arguments,
// and it reads them as quillon does.
#include "platform/real/handover/exec_handover.h"
#include "platform/real/standard_descriptors.h"
#include "platform/results_file.h"
#include "quillon/class_set_up.h"
#include "quillon/command_program.h"
#include "suite/drill_programs.h"

int main(int argc, char** argv) {
  platform::open_standard_descriptors();
  return quillon::run_command_program(argc, argv, quillon::CommandLine::Action::set_up_class,
                                      "quillon-class-set-up takes --set-up-class DIRECTORY --teachers GROUP",
                                      [](const quillon::CommandLine& line, std::ostream& out, std::ostream& err) {
                                        quillon::ClassSetUpPlaces places{platform::suite_config_file, {}};
                                        for (const suite::DrillProgram& p : suite::drill_programs) {
                                          places.drill_programs.push_back(platform::suite_directory() / p.program);
                                        }
                                        return quillon::set_up_class(line.class_set_up, places, out, err);
                                      });
}
