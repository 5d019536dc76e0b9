// Hands the terminal back on every way out of a program: a normal end, a
// signal that ends it, a terminal that went away, an uncaught exception, a
// crash. What to send and which modes to set is fixed in advance, so that a
// signal handler only has to write(2) the bytes and tcsetattr() the modes.
#pragma once

#include <termios.h>

#include <string_view>

namespace platform::terminal_restore {

// Fixes what restore_terminal() does: write `bytes` to `out_fd` and set the
// modes `cooked` on `tty_fd`. Arms it for the next restore.
void prepare(int tty_fd, int out_fd, const termios& cooked, std::string_view bytes);
// Hands the terminal back now, once: the bytes, the modes, and stderr as it
// was. Safe in a signal handler. `hung_up`: the terminal may be gone, so its
// output is not waited on.
void restore_terminal(bool hung_up = false);
// Ends the program at once because the terminal went away, as a hang-up
// signal would: whatever can be restored is, and the exit status is 128 + SIGHUP.
[[noreturn]] void end_on_hang_up();

// SIGTERM, SIGHUP, SIGINT and SIGQUIT restore the terminal and end the
// program with 128 + the signal; crashes and std::terminate restore it and go
// on to what was there before; exit() restores it too; SIGWINCH and SIGCONT write 'w' or 'c' to
// `wake_fd` (a non-blocking pipe) for the program to act on. SIGTSTP is
// ignored: the program cannot be stopped half-way with the terminal raw.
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
