#include "platform/real/terminal/handed_over_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/real/terminal/terminal_codes.h"
#include "platform/real/terminal/terminal_restore.h"

namespace platform {

void give_back_handed_over_terminal() {
  // Taken over by this program, the terminal has been given back already.
  if (terminal_restore::prepared_in_this_program()) return;
  int fd = ::isatty(STDOUT_FILENO) ? STDOUT_FILENO : -1;
  int own_fd = -1;
  if (fd < 0) fd = own_fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  termios modes{};
  const char* term = std::getenv("TERM");
  if (::tcgetattr(fd, &modes) == 0 && term != nullptr && *term != '\0' && terminfo_library_loaded() &&
      load_terminfo(term, fd)) {
    // The modes are the ones the program before put back for the hand-over.
    terminal_restore::prepare(fd, fd, modes, give_back_bytes(codes_from_terminfo(), true));
    terminal_restore::restore_terminal();
    unload_terminfo();
  }
  if (own_fd >= 0) ::close(own_fd);
}

}  // namespace platform
