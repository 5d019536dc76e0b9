#include "tests/monkey/monkey.h"

#include <array>

namespace monkey {

namespace {

using platform::Key;
namespace scan = platform::scan;

// How far the stack may reach between the shallowest and the deepest wait;
// a transfer of control that grew it would pass this within a few hundred
// problems.
constexpr std::uintptr_t stack_spread = 128 * 1024;

constexpr std::array extended_keys = {scan::left, scan::right, scan::ins,  scan::del,       scan::home,
                                      scan::end,  scan::up,    scan::down, scan::page_down, scan::shift_tab};

}  // namespace

std::string Monkey::where() const { return "seed " + std::to_string(seed_) + ", key " + std::to_string(typed_); }

Key Monkey::next_key() {
  // Weighted so that a program gets on: digits and Enter most, Esc seldom
  // (it leaves topics and programs).
  const int roll = pick(100);
  if (roll < 40) return Key::character(static_cast<std::uint8_t>('0' + pick(10)));
  if (roll < 60) return Key::enter();
  if (roll < 64) return Key::escape();
  if (roll < 69) return Key::backspace();
  if (roll < 74) return Key::character(".-+"[pick(3)]);
  if (roll < 79) return Key::character(static_cast<std::uint8_t>('a' + pick(26)));
  if (roll < 81) return Key::character(static_cast<std::uint8_t>(1 + pick(26)));  // Ctrl keys
  if (roll < 83) return Key::character(static_cast<std::uint8_t>(128 + pick(128)));
  if (roll < 92) return Key::extended(extended_keys[static_cast<std::size_t>(pick(extended_keys.size()))]);
  return Key::function(1 + pick(10));
}

void Monkey::attach(platform::FakeTerminal& terminal, Check check) {
  last_presents_ = terminal.presents();
  terminal.set_spin_limit(100000);
  terminal.feed_with([this, &terminal, check = std::move(check)](platform::FakeTerminal&) { feed(terminal, check); });
}

void Monkey::feed(platform::FakeTerminal& terminal, const Check& check) {
  const platform::Screen& shown = terminal.shown();

  // The stack at this wait.
  volatile char probe = 0;
  const auto depth = reinterpret_cast<std::uintptr_t>(&probe);
  stack_low_ = std::min(stack_low_, depth);
  stack_high_ = std::max(stack_high_, depth);
  if (stack_high_ - stack_low_ > stack_spread) {
    throw Stop{"the stack grew by " + std::to_string(stack_high_ - stack_low_) + " bytes between waits"};
  }

  // Each key (and each second of a pause) is answered by a few screen
  // updates, not by a redraw without end.
  const int presents = terminal.presents() - last_presents_;
  if (presents > 3 + paused_seconds_) {
    throw Stop{std::to_string(presents) + " screen updates for one key"};
  }

  const platform::Cursor cursor = shown.cursor();
  if (cursor.visible &&
      (cursor.row < 1 || cursor.row > platform::screen_rows || cursor.col < 1 || cursor.col > platform::screen_cols)) {
    throw Stop{"the cursor is off the screen at row " + std::to_string(cursor.row) + ", column " +
               std::to_string(cursor.col)};
  }
  check(shown);

  last_presents_ = terminal.presents();
  paused_seconds_ = 0;
  if (done()) return;  // nothing added: the script ends
  if (pick(40) == 0) {
    paused_seconds_ = 1 + pick(40);  // long enough, now and then, for a countdown to run out
    terminal.pause_seconds(paused_seconds_);
  }
  terminal.key(next_key());
  ++typed_;
}

}  // namespace monkey
