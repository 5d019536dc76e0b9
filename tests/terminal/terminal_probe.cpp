// Run by the terminal tests in a pseudo-terminal: takes the terminal over as
// a suite program does, shows a screen and waits for keys. It reports, one
// line each, to the FIFO named by TERMINAL_PROBE_REPORT:
//   "arrived <modes>"  before it takes the terminal: the modes it found
//   "ready"            once the screen is shown
//   "key <code> <scan>" for every key
//   "failed"           after a hand-over that could not start its program
//   "discarded"        once the keys typed ahead are dropped
// Keys: q ends it normally, X calls exit(3) from within, t throws an exception
// nobody catches, s crashes, h hands over to a fresh probe, f hands over to a
// file that is no program (named by TERMINAL_PROBE_UNSTARTABLE), i shows the
// insert cursor, d drops the keys typed ahead, e writes to stderr.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/error.h"
#include "platform/real/real_platform.h"

namespace {

void report(const std::string& line) {
  const char* path = std::getenv("TERMINAL_PROBE_REPORT");
  if (path == nullptr) return;
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
  ::close(fd);
}

// What a program finds on arrival: the terminal's modes, the break signal's
// disposition and whether stderr is the terminal.
std::string arrival() {
  termios modes{};
  ::tcgetattr(STDIN_FILENO, &modes);
  struct sigaction interrupt {};
  ::sigaction(SIGINT, nullptr, &interrupt);
  std::string text = "arrived";
  text += (modes.c_lflag & ICANON) ? " icanon" : " -icanon";
  text += (modes.c_lflag & ECHO) ? " echo" : " -echo";
  text += (modes.c_lflag & ISIG) ? " isig" : " -isig";
  text += interrupt.sa_handler == SIG_IGN ? " sigint-ignored" : " sigint-default";
  text += ::isatty(STDERR_FILENO) ? " stderr-tty" : " stderr-other";
  return text;
}

platform::Screen probe_screen() {
  platform::Screen screen;
  screen.set_colors(14, 1);
  screen.set_border(1);
  screen.clear();
  screen.locate(1, 1);
  screen.print("PROBE READY");
  screen.set_colors(15, 4);
  screen.locate(12, 30);
  screen.print("\xC9\xCD\xCD\xBB \xE3 \xFB");  // a box corner, pi, a square root
  screen.set_colors(7, 0);
  screen.locate(24, 1);
  screen.print("ROW-TWENTY-FOUR");
  screen.locate(25, 1);
  screen.print("ROW-TWENTY-FIVE");
  screen.locate(3, 1);
  return screen;
}

}  // namespace

// The address checker lets the program's own fault handler (which gives the
// terminal back) run first, then reports the fault.
extern "C" const char* __asan_default_options() { return "allow_user_segv_handler=1"; }

int main() {
  // The uncaught exception's abort leaves no core file behind.
  const rlimit no_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
  report(arrival());
  std::unique_ptr<platform::RealPlatform> machine;
  try {
    machine = platform::RealPlatform::open("terminal-probe");
  } catch (const platform::TerminalUnavailable& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  platform::Platform io = machine->bundle();
  platform::Screen screen = probe_screen();
  io.terminal.present(screen);
  report("ready");
  for (;;) {
    const auto key = io.terminal.wait_key(std::nullopt);
    if (!key) continue;
    report("key " + std::to_string(key->code) + " " + std::to_string(key->scan));
    if (key->code == 'q') return 0;
    if (key->code == 'X') std::exit(3);
    if (key->code == 't') throw std::runtime_error("the probe's uncaught exception");
    if (key->code == 'i') {
      screen.set_cursor_shape(2, 7);
      io.terminal.present(screen);
    }
    if (key->code == 'h') io.handover.start("terminal-probe", platform::CommonBlock{});
    if (key->code == 'f') {
      try {
        const char* name = std::getenv("TERMINAL_PROBE_UNSTARTABLE");
        io.handover.start(name != nullptr ? name : "terminal-probe-unstartable", platform::CommonBlock{});
      } catch (const platform::SuiteError&) {
        report("failed");
      }
    }
    if (key->code == 'd') {
      io.terminal.discard_typeahead();
      report("discarded");
    }
    if (key->code == 'e') std::fprintf(stderr, "NOISE FROM A LIBRARY\n");
    if (key->code == 's') {
      // A store to a read-only page: a real fault, and no undefined behaviour
      // for a checked build to catch first.
      void* page = ::mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      *static_cast<volatile int*>(page) = 1;
    }
  }
}
