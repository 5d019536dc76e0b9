// Run by the terminal tests in a pseudo-terminal: takes the terminal over as
// a suite program does, shows a screen and waits for keys. It reports, one
// line each, to the FIFO named by TERMINAL_PROBE_REPORT:
//   "arrived <modes>"  before it takes the terminal: the modes it found
//   "ready"            once the screen is shown
//   "key <code> <scan>" for every key
//   "failed"           after a hand-over that could not start its program
//   "discarded"        once the keys typed ahead are dropped
//   "presented"        once a frame is presented
// Keys: q ends it normally, X calls exit(3) from within, t throws an exception
// nobody catches, s crashes, h hands over to a fresh probe, f hands over to a
// file that is no program (named by TERMINAL_PROBE_UNSTARTABLE), i shows the
// insert cursor, d drops the keys typed ahead, e writes to stderr, r ends it
// normally with a SIGTERM arriving half-way through the restore, n closes the
// pipe the signals wake the key loop through and N puts /dev/null (write
// only) in its place, b presents a frame with every row changed, z writes
// past a file size limit of its own (reporting "too big" when the write
// fails with EFBIG).
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/real/real_platform.h"
#include "platform/real/standard_descriptors.h"
#include "platform/real/terminal/terminal_restore.h"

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

// Every frame of 'b' differs from the one before on every row.
platform::Screen numbered_frame(int number) {
  platform::Screen screen;
  screen.set_colors(7, 0);
  screen.clear();
  for (int row = 1; row <= 25; ++row) {
    screen.locate(row, 1);
    std::string text = "F" + std::to_string(number) + "R" + std::to_string(row) + " ";
    while (text.size() < 79) text += static_cast<char>('a' + (number + row) % 26);
    screen.print(text);
  }
  return screen;
}

// The read ends of the pipes the probe holds: the terminal's wake pipe.
std::vector<int> pipes_read() {
  std::vector<int> found;
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return found;
  const int own = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const int fd = std::atoi(entry->d_name);
    if (entry->d_name[0] == '.' || fd == own) continue;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) continue;
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) found.push_back(fd);
  }
  ::closedir(dir);
  return found;
}

void break_wake_pipe(bool replace_with_null) {
  for (int fd : pipes_read()) {
    if (replace_with_null) {
      const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      ::dup2(null_fd, fd);
      ::close(null_fd);
    } else {
      ::close(fd);
    }
  }
}

void raise_terminate() { ::raise(SIGTERM); }

// Ten bytes into a file while the limit on a file's size is four: the
// first four are written, the write of the rest is past the limit.
std::string write_past_size_limit() {
  char name[] = "/tmp/terminal-probe-XXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0) return "no file";
  ::unlink(name);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{4, limit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
  ssize_t n = ::write(fd, "0123456789", 10);
  if (n == 4) n = ::write(fd, "456789", 6);
  const int error = errno;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::close(fd);
  if (n < 0 && error == EFBIG) return "too big";
  return "written " + std::to_string(n);
}

}  // namespace

// The address checker lets the program's own fault handler (which gives the
// terminal back) run first, then reports the fault.
extern "C" const char* __asan_default_options() { return "allow_user_segv_handler=1"; }

int main() {
  platform::open_standard_descriptors();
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
    if (key->code == 'r') {
      platform::terminal_restore::set_restore_hook(raise_terminate);
      return 0;
    }
    if (key->code == 'n' || key->code == 'N') break_wake_pipe(key->code == 'N');
    if (key->code == 'b') {
      static int frames = 0;
      io.terminal.present(numbered_frame(++frames));
      report("presented");
    }
    if (key->code == 'z') report(write_past_size_limit());
    if (key->code == 's') {
      // A store to a read-only page: a real fault, and no undefined behaviour
      // for a checked build to catch first.
      void* page = ::mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      *static_cast<volatile int*>(page) = 1;
    }
  }
}
