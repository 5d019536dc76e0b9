// Hands the terminal back on every way out of a program: a normal end, a
// signal that ends it, a terminal that went away, an uncaught exception, a
// crash. What to send and which modes to set is fixed in advance, so that a
// signal handler only has to write(2) the bytes and tcsetattr() the modes.
#pragma once

#include <termios.h>

#include <string_view>

namespace platform::terminal_restore {

// Fixes what restore_terminal() does: write `bytes` to `out_fd`, set the
// modes `cooked` on `tty_fd`, and put back the file status flags both have
// now (a terminal left non-blocking is given back so). Arms it for the next
// restore.
void prepare(int tty_fd, int out_fd, const termios& cooked, std::string_view bytes);
// Whether prepare() has been called in this program: it took the terminal
// over, and gives it back on its own way out.
bool prepared_in_this_program();
// Hands the terminal back now, once: the bytes, the modes, the file status
// flags, and stderr as it was. Safe in a signal handler; an ending signal
// that arrives meanwhile waits until it is done. The bytes never block: a
// terminal that takes none is waited on briefly, then they are dropped.
// `hung_up`: the terminal may be gone, so its output is not waited on.
void restore_terminal(bool hung_up = false);
// The file status flags found by prepare() put back on their own, for a
// hand-over.
void give_back_file_flags();
// For tests: `hook` runs in every restore between the bytes and the modes,
// where a signal would find the terminal half given back.
void set_restore_hook(void (*hook)());
// Ends the program at once because the terminal went away, or the key loop
// cannot wait on it any more, as a hang-up signal would: whatever can be
// restored is, and the program is killed by SIGHUP.
[[noreturn]] void end_on_hang_up();

// SIGTERM, SIGHUP, SIGINT and SIGQUIT restore the terminal and end the
// program by the same signal under its default action, so that a calling
// shell sees which one it was; crashes and std::terminate restore it and go
// on to what was there before; exit() restores it too; SIGWINCH and SIGCONT write 'w' or 'c' to
// `wake_fd` (a non-blocking pipe) for the program to act on. SIGTSTP is
// ignored: the program cannot be stopped half-way with the terminal raw.
// SIGXFSZ is ignored: a write past the file size limit fails (EFBIG) like
// one on a full disk, and the program goes on.
void install_handlers(int wake_fd);
// Puts back the dispositions found by install_handlers().
void remove_handlers();
// For a hand-over: the break, quit and stop signals ignored. Ignored signals
// stay ignored across exec, so nothing typed or sent during the hand-over
// ends the next program before it has taken the terminal.
void ignore_break_signals();

// While the screen is shown, what anything writes to stderr goes to
// /dev/null instead of garbling it. The original stays open (close-on-exec).
void hide_stderr();
void show_stderr();

}  // namespace platform::terminal_restore
