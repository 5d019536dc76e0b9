// The main menu program: read the command line and what a drill program
// handed back before the terminal is touched, then run the menu on the real
// terminal. A start hands the terminal over to the drill program and never
// comes back here; a start asked for with --module is made before the
// terminal is touched at all.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/checked_output.h"
#include "platform/real/file_results_journal.h"
#include "platform/real/handover/exec_handover.h"
#include "platform/real/real_platform.h"
#include "platform/real/standard_descriptors.h"
#include "platform/real/terminal/handed_over_terminal.h"
#include "platform/results_file.h"
#include "quillon/command_line.h"
#include "quillon/config_store.h"
#include "quillon/main_menu.h"
#include "quillon/program_start.h"
#include "quillon/session.h"
#include "suite/drill_programs.h"

namespace {

// Standard output and error as streams whose every write is checked, each
// made when first used: a start that only hands over to a drill program
// builds neither. Standard error goes out at once after each message.
struct StandardStream {
  explicit StandardStream(int fd) : buffer(fd) {}
  platform::CheckedOutput buffer;
  std::ostream stream{&buffer};
};

std::optional<StandardStream> standard_out;
std::optional<StandardStream> standard_err;

std::ostream& out() {
  if (!standard_out) standard_out.emplace(STDOUT_FILENO);
  return standard_out->stream;
}

std::ostream& err() {
  if (!standard_err) {
    standard_err.emplace(STDERR_FILENO);
    standard_err->stream.setf(std::ios::unitbuf);
  }
  return standard_err->stream;
}

// The exit status once what was printed is out and standard output is
// closed: 1 when a write or the close failed (a full disk, /dev/full), told
// in one line on stderr. Called only where no terminal is shown.
int finished(int status) {
  if (standard_out && !standard_out->buffer.close()) {
    err() << "quillon: write error: " << std::strerror(standard_out->buffer.error()) << '\n';
    status = 1;
  }
  if (standard_err && !standard_err->buffer.close()) status = 1;
  return status;
}

// For --module: the drill program started before this program takes the
// terminal over, so that the student waits for one start-up rather than two
// and the drill program draws the first screen. Returns only when that could
// not be done, with the state as it was; the menu then starts it again on
// the terminal and shows why it failed.
void start_before_the_terminal(quillon::Session& session, const quillon::ConfigStore& store) {
  if (!session.start_program) return;
  const std::optional<int> started_before = session.state.started;
  try {
    // No terminal to give back before the exec, nor to take again after it.
    platform::ExecHandover handover(platform::suite_directory(), {}, {});
    quillon::start_drill_program(handover, session, store, *session.start_program, session.start_topic, {});
  } catch (const std::exception&) {
    // Told by the menu's own attempt.
  }
  if (session.state.started != started_before) {
    store.update_state(session.state, [started_before](quillon::MenuState& s) { s.started = started_before; });
  }
}

// --report and --set-up-class: the suite's program for it, in this
// program's place, with the same arguments (by full path, no shell, no
// PATH search), so that the menu's own start loads neither the drawing
// libraries nor libacl. Returns only when it could not be started.
int start_in_place(const char* program, const char* option, char** argv) {
  const std::string path = (platform::suite_directory() / program).string();
  argv[0] = const_cast<char*>(program);
  ::execv(path.c_str(), argv);
  const int error = errno;
  err() << "quillon: " << option << ": cannot start " << path << ": " << std::strerror(error) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  platform::open_standard_descriptors();
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const quillon::ParsedCommandLine parsed = quillon::parse_command_line(args);
  if (!parsed.line) {
    err() << quillon::command_line_error_text(parsed.error);
    return finished(2);
  }
  switch (parsed.line->action) {
    case quillon::CommandLine::Action::help:
      out() << quillon::usage_text();
      return finished(0);
    case quillon::CommandLine::Action::version:
      out() << quillon::version_text();
      return finished(0);
    case quillon::CommandLine::Action::results:
      return finished(quillon::print_results(
          parsed.line->results, {platform::results_file_path_from_environment(), platform::suite_config_file}, out(),
          err()));
    case quillon::CommandLine::Action::report:
      return finished(start_in_place("quillon-report", "--report", argv));
    case quillon::CommandLine::Action::set_up_class:
      return finished(start_in_place("quillon-class-set-up", "--set-up-class", argv));
    case quillon::CommandLine::Action::run:
      break;
  }

  const platform::Arrival arrival = platform::receive_block();
  // Handed the terminal over by the program before, the program found it on
  // the alternate screen: an end before it takes the terminal over gives it
  // back first. Started any other way, it touches nothing of the terminal.
  const bool handed_over = arrival.terminal_handed_over;
  if (arrival.kind == platform::Arrival::Kind::malformed) {
    if (handed_over) platform::give_back_handed_over_terminal();
    err() << "quillon: " << arrival.reason << '\n';
    return finished(1);
  }
  std::optional<platform::CommonBlock> returned;
  if (arrival.kind == platform::Arrival::Kind::block) returned = arrival.block;

  const bool results_lost = platform::receive_results_lost();
  const quillon::ConfigStore store(quillon::config_directory_from_environment());
  quillon::Session session = quillon::begin_session(*parsed.line, returned, store, results_lost);
  session.results_file = platform::results_file_path_from_environment();
  start_before_the_terminal(session, store);

  std::unique_ptr<platform::RealPlatform> real;
  try {
    real = platform::RealPlatform::open("quillon");
  } catch (const platform::TerminalUnavailable& e) {
    if (handed_over) platform::give_back_handed_over_terminal();
    err() << "quillon: " << e.what() << '\n';
    return finished(1);
  }
  try {
    quillon::MainMenu menu(real->bundle(), session, store);
    menu.run();
  } catch (const std::exception& e) {
    real.reset();  // the terminal back as it was before the message
    err() << "quillon: " << e.what() << '\n';
    return finished(1);
  }
  return 0;
}
