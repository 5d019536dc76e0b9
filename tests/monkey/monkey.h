// A monkey at the keyboard: random keys, now and then a long pause, typed
// into a program on the fake platform one at a time, with a check of the
// program's screen before every key. Seeded, so that a failure replays.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "platform/fake/fake_terminal.h"
#include "platform/screen.h"

namespace monkey {

// Thrown out of the program run when a check fails: the run ends there.
struct Stop {
  std::string what;
};

class Monkey {
 public:
  // A check of the frame shown at a wait; it throws Stop on a fault.
  using Check = std::function<void(const platform::Screen&)>;

  Monkey(std::uint32_t seed, long keys) : random_(seed), seed_(seed), budget_(keys) {}

  // Types into `terminal` from now on: at each wait the check runs, then the
  // next key (or a pause, then a key) is added, until the budget is used up.
  void attach(platform::FakeTerminal& terminal, Check check);

  long keys_typed() const { return typed_; }
  bool done() const { return typed_ >= budget_; }
  // A random whole number from 0 to n - 1, from the monkey's own sequence.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // The seed and the key count, for a failure's message.
  std::string where() const;

 private:
  platform::Key next_key();
  void feed(platform::FakeTerminal& terminal, const Check& check);

  std::mt19937 random_;
  std::uint32_t seed_;
  long budget_;
  long typed_ = 0;
  int last_presents_ = 0;
  int paused_seconds_ = 0;
  std::uintptr_t stack_low_ = UINTPTR_MAX;
  std::uintptr_t stack_high_ = 0;
};

}  // namespace monkey
