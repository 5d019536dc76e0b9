// The student's real terminal, drawn with ncursesw (terminfo knows each
// terminal's sequences) and read byte by byte through the KeyDecoder.
#pragma once

#include <termios.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/real/terminal/cursor_shape.h"
#include "platform/real/terminal/key_decoder.h"
#include "platform/real/terminal/screen_layout.h"
#include "platform/terminal.h"

struct screen;  // ncurses' SCREEN

namespace platform {

class NcursesTerminal : public Terminal {
 public:
  // Takes the terminal over: alternate screen, raw keys with the break key
  // inert, stderr silenced, handlers that give the terminal back on every
  // way out. Throws TerminalUnavailable, the terminal untouched, when there
  // is no terminal or its type is unknown or unfit.
  NcursesTerminal();
  ~NcursesTerminal() override;  // gives the terminal back as it was found
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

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
  void draw();
  void draw_cells(bool everything);
  void paint_surround();
  void place_cursor();
  void show_enlarge_request();
  short pair_for(short fg, short bg);
  // Waits up to `timeout_ms` (-1: no limit) for the terminal or a signal, then
  // takes what came.
  void pump(int timeout_ms);
  void read_input();

  int in_fd_ = -1;
  int out_fd_ = -1;
  int own_fd_ = -1;  // /dev/tty, when stdin and stdout are not the terminal
  std::FILE* in_file_ = nullptr;
  std::FILE* out_file_ = nullptr;
  ::screen* curses_ = nullptr;
  termios cooked_{};
  termios raw_{};
  int wake_read_ = -1;
  int wake_write_ = -1;

  KeyDecoder decoder_;

  Screen wanted_;          // the frame last presented
  bool have_wanted_ = false;
  Screen shown_;           // what the terminal shows of it
  bool shown_valid_ = false;
  ScreenLayout layout_;
  int rows_ = 0;
  int cols_ = 0;

  int colours_ = 0;
  int max_pairs_ = 0;
  short next_pair_ = 1;
  std::array<short, 16 * 8> pairs_{};  // by curses foreground * 8 + background

  std::string cursor_style_;  // the Ss capability: DECSCUSR, where the terminal has it
  std::string handover_bytes_;
  std::optional<CursorLook> cursor_sent_;
};

}  // namespace platform
