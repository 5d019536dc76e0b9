// quillon-bench-floor: the least a full-screen terminal program does before
// its first screen: the terminal made raw, one 80 x 25 screen drawn in one
// write, then a wait for a key. What the suite's programs take beyond it is
// their own cost. It ends on a key or a hang-up, giving the terminal back.
// With --exec-first it first starts itself again in its own place (exec, by
// /proc/self/exe, without the option): the floor of a path of two program
// starts, as `quillon --module` is (the main menu program, then the drill
// program in its place).
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace {

void write_all(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(1, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string screen() {
  std::string out = "\x1b[?1049h\x1b[?25l\x1b[97;44m\x1b[H\x1b[2J";
  for (int row = 1; row <= 25; ++row) {
    out += "\x1b[" + std::to_string(row) + ";1H";
    std::string line(80, ' ');
    if (row == 12) line.replace(30, 20, "quillon-bench floor ");
    if (row == 25) line.replace(0, 8, "Esc-Quit");
    out += line;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--exec-first") {
    char* again[] = {argv[0], nullptr};
    ::execv("/proc/self/exe", again);
    return 1;
  }
  termios saved{};
  if (::tcgetattr(0, &saved) != 0) return 1;
  termios raw = saved;
  ::cfmakeraw(&raw);
  ::tcsetattr(0, TCSAFLUSH, &raw);
  write_all(screen());
  pollfd in{0, POLLIN, 0};
  while (::poll(&in, 1, -1) < 0) {
  }
  ::tcsetattr(0, TCSAFLUSH, &saved);
  write_all("\x1b[m\x1b[?25h\x1b[?1049l");
  return 0;
}
