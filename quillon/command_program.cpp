/*
 * Runs one command behind checked output streams: the arguments are parsed, run is called only
 * when they ask for the expected action, and the exit status is final only after both streams are
 * closed.
 */
#include "quillon/command_program.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/checked_output.h"

namespace quillon {

int run_command_program(int argc, char** argv, CommandLine::Action action, std::string_view other,
                        const std::function<int(const CommandLine&, std::ostream& out, std::ostream& err)>& run) {
  platform::CheckedOutput out_buffer(STDOUT_FILENO);
  platform::CheckedOutput err_buffer(STDERR_FILENO);
  std::ostream out(&out_buffer);
  std::ostream err(&err_buffer);
  err.setf(std::ios::unitbuf);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedCommandLine parsed = parse_command_line(args);
  int status = 2;
  if (!parsed.line) {
    err << command_line_error_text(parsed.error);
  } else if (parsed.line->action != action) {
    err << command_line_error_text(std::string(other));
  } else {
    status = run(*parsed.line, out, err);
  }
  // Standard output is closed first, while err can still carry the reason for a failed write; the
  // 1 replaces even a status of 2.
  if (!out_buffer.close()) {
    err << "quillon: write error: " << std::strerror(out_buffer.error()) << '\n';
    status = 1;
  }
  if (!err_buffer.close()) status = 1;
  return status;
}

}  // namespace quillon
