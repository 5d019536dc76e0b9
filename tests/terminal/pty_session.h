// The terminal probe run in a pseudo-terminal of the test's own: what it
// draws is read from the master side, keys are typed into it, and its reports
// arrive line by line through a FIFO. Every wait has a generous deadline and
// sleeps in poll(2).
#pragma once

#include <termios.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/pty/pty_process.h"

class PtySession {
 public:
  struct Options {
    std::optional<std::string> term = "xterm-256color";  // none: TERM unset
    unsigned short rows = 25;
    unsigned short cols = 80;
    bool without_terminal = false;         // stdin and stdout /dev/null, no controlling terminal
    bool hang_up_signal_blocked = false;   // the probe starts with SIGHUP blocked
    std::optional<int> closed_descriptor;  // 0, 1 or 2: closed when the probe starts
    bool non_blocking = false;             // the terminal left non-blocking by an earlier program
    // Settings added to the probe's environment; LANG or LC_ settings here
    // take the place of all the test's own.
    std::vector<std::string> environment;
  };

  explicit PtySession(const Options& options);
  PtySession() : PtySession(Options{}) {}
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // The modes of the pseudo-terminal before the probe started.
  const termios& initial_modes() const { return process_->initial_modes(); }
  termios modes() const { return process_->modes(); }
  void set_modes(const termios& modes);
  // Whether the terminal is non-blocking; its open file is shared with the
  // probe, so setting it here sets it for the probe too, as another program could.
  bool non_blocking() const;
  void set_non_blocking(bool non_blocking);
  // Stops or starts the terminal's output, as Ctrl+S and Ctrl+Q would.
  void suspend_output(bool suspended);

  void type(std::string_view bytes);
  void resize(unsigned short rows, unsigned short cols);
  void signal(int sig);
  // Closes the master side: the terminal is gone, as when a window is closed.
  void hang_up();

  // The next report line, or none when none comes in time. `read_terminal`
  // false: the terminal's output is left unread meanwhile.
  std::optional<std::string> next_report(std::chrono::milliseconds within = std::chrono::seconds(15),
                                         bool read_terminal = true);
  // Reads the output until it holds `text` past `from`; false when it does not come.
  bool wait_output(std::string_view text, std::size_t from = 0);
  // The probe's wait status once it has ended; none when it does not end in time.
  // `read_terminal` false: the terminal's output is left unread until then.
  std::optional<int> wait_exit(bool read_terminal = true);
  const std::string& output() const { return process_->output(); }

 private:
  // Returns once the probe sleeps in poll(2), or after two seconds.
  void wait_until_waiting() const;

  int report_ = -1;
  std::string report_path_;
  std::string report_dir_;
  std::string reports_;
  // Started last, once the FIFO it reports to is there; the terminal side
  // stays open here for its modes and flags.
  std::unique_ptr<pty::PtyProcess> process_;
};
