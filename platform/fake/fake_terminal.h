// A terminal for tests. It shows nothing; it keeps the last screen presented
// and plays a script of events: keys typed one at a time when the program
// waits, bursts of keys typed ahead, pauses during which the clock runs, and
// checks run on the screen at that moment. When the script is used up and the
// program waits again, it throws ScriptEnd, which no program code catches.
//
// While the program sleeps dropping keys (drop_keys_for), the script's pauses
// pass on the clock and the keys after them are typed meanwhile and dropped;
// a key the script has next with no pause before it is typed when the
// program next waits, as always, and a check runs there too.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/terminal.h"

namespace platform {

// Thrown out of a program run when it waits for a key the script does not have.
struct ScriptEnd {};
// Thrown out of a program run that polls or presents without end between two
// waits for a key (only with a spin limit set).
struct SpinDetected {};

class FakeTerminal : public Terminal {
 public:
  using Check = std::function<void(const Screen&)>;

  explicit FakeTerminal(FakeClock& clock) : clock_(clock) {}

  // Script building; each returns *this so that events can be chained.
  FakeTerminal& key(Key k);
  // Each character of the (code page 437) text as a key of its own.
  FakeTerminal& type(std::string_view text);
  // The keys land in the keyboard buffer together, as keys typed ahead.
  FakeTerminal& type_ahead(std::vector<Key> keys);
  FakeTerminal& enter() { return key(Key::enter()); }
  FakeTerminal& escape() { return key(Key::escape()); }
  FakeTerminal& fkey(int n) { return key(Key::function(n)); }
  FakeTerminal& backspace() { return key(Key::backspace()); }
  // No key for this long; the clock advances while the program waits.
  FakeTerminal& pause(std::chrono::milliseconds duration);
  FakeTerminal& pause_seconds(int seconds) { return pause(std::chrono::seconds(seconds)); }
  // Runs when the program next waits for a key, on the screen presented then.
  FakeTerminal& check(Check check);

  // Called when the program waits and the script is used up: it may add
  // events (a monkey typing at random). When it adds none, the script ends.
  using Feeder = std::function<void(FakeTerminal&)>;
  void feed_with(Feeder feeder) { feeder_ = std::move(feeder); }
  // More polls and presents than this between two waits throw SpinDetected.
  void set_spin_limit(int limit) { spin_limit_ = limit; }

  bool script_done() const { return script_.empty() && buffer_.empty(); }
  const Screen& shown() const { return shown_; }
  int presents() const { return presents_; }

  void present(const Screen& screen) override;
  std::optional<Key> poll_key() override;
  std::optional<Key> wait_key(std::optional<std::chrono::milliseconds> timeout) override;
  void discard_typeahead() override;
  void drop_keys_for(std::chrono::milliseconds duration) override;
  void bell() override {}

 private:
  struct Pause {
    std::chrono::milliseconds left;
  };
  using Event = std::variant<std::vector<Key>, Pause, Check>;

  FakeClock& clock_;
  std::deque<Event> script_;
  std::deque<Key> buffer_;
  Screen shown_;
  int presents_ = 0;
  Feeder feeder_;
  int spin_limit_ = 0;  // 0: none
  int since_wait_ = 0;

  void count_activity();
};

}  // namespace platform
