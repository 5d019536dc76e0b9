// The student's real terminal: its sequences looked up in terminfo through
// ncursesw, the screen drawn by the ScreenRenderer in one write per frame, the
// keys read byte by byte through the KeyDecoder.
#pragma once

#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/real/terminal/key_decoder.h"
#include "platform/real/terminal/screen_renderer.h"
#include "platform/terminal.h"

namespace platform {

class TtyTerminal : public Terminal {
 public:
  // Takes the terminal over: alternate screen, raw keys with the break key
  // inert, stderr silenced, handlers that give the terminal back on every
  // way out. Throws TerminalUnavailable, the terminal untouched, when there
  // is no terminal or its type is unknown or unfit.
  TtyTerminal();
  ~TtyTerminal() override;  // gives the terminal back as it was found
  TtyTerminal(const TtyTerminal&) = delete;
  TtyTerminal& operator=(const TtyTerminal&) = delete;

  void present(const Screen& screen) override;
  std::optional<Key> poll_key() override;
  std::optional<Key> wait_key(std::optional<std::chrono::milliseconds> timeout) override;
  void discard_typeahead() override;
  void bell() override;

  // Just before a hand-over: the terminal's own modes, cursor and stderr
  // back, still on the alternate screen, the break signals ignored.
  void release_for_handover();
  // The hand-over failed: the terminal taken over again and redrawn.
  void resume_after_handover();

 private:
  void take_over_modes();
  void check_wake();
  void resize();
  void redraw_all();
  void send(std::string_view bytes);
  // Waits up to `timeout_ms` (-1: no limit) for the terminal or a signal, then
  // takes what came.
  void pump(int timeout_ms);
  void read_input();

  int in_fd_ = -1;
  int out_fd_ = -1;
  int own_fd_ = -1;  // /dev/tty, when stdin and stdout are not the terminal
  termios cooked_{};
  termios raw_{};
  int wake_read_ = -1;
  int wake_write_ = -1;

  KeyDecoder decoder_;

  Screen wanted_;  // the frame last presented
  bool have_wanted_ = false;
  std::optional<ScreenRenderer> renderer_;

  std::string bell_;
  std::string handover_bytes_;
};

}  // namespace platform
