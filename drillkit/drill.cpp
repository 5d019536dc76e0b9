// The Drill object's plumbing: construction, the screen operations the
// topics print through, and the random numbers.
#include "drillkit/drill.h"

#include "drillkit/number_text.h"

namespace drillkit {

// block and block_ refer to the same settings, so a write through block_ shows at once through
// block. A random source passed in is not owned and must outlive the Drill; own_random_ is
// declared before random_, so it exists when its pointer is taken.
Drill::Drill(platform::Platform platform, CommonBlock& handed_over, Module& module, RandomSource* random)
    : block(handed_over),
      block_(handed_over),
      platform_(platform),
      module_(module),
      own_random_(random ? nullptr : std::make_unique<SeededRandom>()),
      random_(random ? random : own_random_.get()) {}

void Drill::clear_screen() { screen_.clear(); }

// Adds the margin, so a column saved from screen_.cursor() must go back through screen_.locate:
// with a margin of 10, a saved 15 would land on 25 here.
void Drill::locate(int row, int col) { screen_.locate(row, block.left_margin + col); }

void Drill::print(std::string_view cp437) { screen_.print(cp437); }

void Drill::print_at(int row, int col, std::string_view cp437) {
  locate(row, col);
  print(cp437);
}

void Drill::print_glued(int v) {
  print(printed_number(v));
  screen_.locate(screen_.cursor().row, screen_.cursor().col - 1);
}

void Drill::set_color(int fg) { screen_.set_foreground(fg); }

void Drill::heading(int row, int col, std::string_view name) {
  clear_screen();
  set_color(block.title_color);
  print_at(row, col, name);
  set_color(block.text_color);
}

// The cursor covers scan lines 6k to 6k + 1 of the cell normally, k + 1 to
// 6k + 1 while inserting, k being the block's cursor_scale.
void Drill::set_cursor_normal() {
  const int k = block.cursor_scale;
  screen_.set_cursor_shape(6 * k, 6 * k + 1);
}

void Drill::set_cursor_insert() {
  const int k = block.cursor_scale;
  screen_.set_cursor_shape(k + 1, 6 * k + 1);
}

int Drill::random_int(int n) { return random_->random_int(n); }

float Drill::random_fraction() { return random_->fraction(); }

void Drill::reseed_random(int seed) { random_->reseed(seed); }

void Drill::discard_typeahead() { platform_.terminal.discard_typeahead(); }

// Keys already queued are returned before the screen is presented, so drawing waits until the
// queue is empty. A timeout is set only under an armed countdown with a positive limit; an empty
// result then lets the caller check the time.
std::optional<platform::Key> Drill::next_key_or_tick() {
  if (auto key = platform_.terminal.poll_key()) return key;
  platform_.terminal.present(screen_);
  std::optional<std::chrono::milliseconds> timeout;
  if (countdown_.armed() && block.time_limit > 0) timeout = platform_.clock.until_next_second();
  return platform_.terminal.wait_key(timeout);
}

platform::Key Drill::wait_for_key() {
  // An empty result just waits again; the countdown is not checked here.
  for (;;) {
    if (auto key = next_key_or_tick()) return *key;
  }
}

}  // namespace drillkit
