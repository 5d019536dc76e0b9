/*
 * Plays a scripted keyboard against a settable clock. Script events queue in order, and wait_key()
 * works through them: key bursts move into the buffer that poll_key() reads, pauses advance the
 * clock, and checks see the last presented screen. Polling alone never touches the script, so keys
 * arrive only through a wait.
 */
#include "platform/fake/fake_terminal.h"

#include <algorithm>

namespace platform {

FakeTerminal& FakeTerminal::key(Key k) { return type_ahead({k}); }

FakeTerminal& FakeTerminal::type(std::string_view text) {
  for (char c : text) key(Key::character(static_cast<std::uint8_t>(c)));
  return *this;
}

FakeTerminal& FakeTerminal::type_ahead(std::vector<Key> keys) {
  script_.emplace_back(std::move(keys));
  return *this;
}

FakeTerminal& FakeTerminal::pause(std::chrono::milliseconds duration) {
  script_.emplace_back(Pause{duration});
  return *this;
}

FakeTerminal& FakeTerminal::check(Check check) {
  script_.emplace_back(std::move(check));
  return *this;
}

void FakeTerminal::count_activity() {
  // The count restarts at each wait or sleep; with a limit of 3, the fourth call throws.
  if (spin_limit_ > 0 && ++since_wait_ > spin_limit_) throw SpinDetected{};
}

void FakeTerminal::present(const Screen& screen) {
  count_activity();
  shown_ = screen;
  ++presents_;
}

std::optional<Key> FakeTerminal::poll_key() {
  count_activity();
  if (buffer_.empty()) return std::nullopt;
  const Key k = buffer_.front();
  buffer_.pop_front();
  return k;
}

std::optional<Key> FakeTerminal::wait_key(std::optional<std::chrono::milliseconds> timeout) {
  using std::chrono::milliseconds;
  milliseconds waited{0};
  since_wait_ = 0;
  for (;;) {
    if (auto k = poll_key()) return k;
    if (script_.empty() && feeder_) feeder_(*this);
    if (script_.empty()) throw ScriptEnd{};
    Event& next = script_.front();
    if (auto* keys = std::get_if<std::vector<Key>>(&next)) {
      buffer_.insert(buffer_.end(), keys->begin(), keys->end());
      script_.pop_front();
    } else if (auto* pause = std::get_if<Pause>(&next)) {
      // With a 1000 ms timeout, a 2500 ms pause times out twice, leaving 500 ms; the third wait
      // uses that up and goes on to the next event with 500 ms remaining.
      if (timeout && *timeout - waited <= pause->left) {
        // The timeout comes first (or with the pause's end): the program gets to react to it.
        const milliseconds step = *timeout - waited;
        clock_.advance(step);
        pause->left -= step;
        if (pause->left.count() == 0) script_.pop_front();
        return std::nullopt;
      }
      clock_.advance(pause->left);
      waited += pause->left;
      script_.pop_front();
    } else {
      // Moved out and popped before it runs, since a check may itself add events, which would
      // invalidate the reference into the deque.
      Check check = std::move(std::get<Check>(next));
      script_.pop_front();
      check(shown_);
    }
  }
}

void FakeTerminal::discard_typeahead() { buffer_.clear(); }

void FakeTerminal::drop_keys_for(std::chrono::milliseconds duration) {
  since_wait_ = 0;
  bool time_passed = false;
  // Keys right after a pause that ends exactly with the sleep stay scripted, as the duration is
  // then zero.
  while (duration.count() > 0 && !script_.empty()) {
    Event& next = script_.front();
    if (auto* pause = std::get_if<Pause>(&next)) {
      const std::chrono::milliseconds step = std::min(pause->left, duration);
      clock_.advance(step);
      duration -= step;
      pause->left -= step;
      if (pause->left.count() == 0) script_.pop_front();
      time_passed = true;
    } else if (time_passed && std::holds_alternative<std::vector<Key>>(next)) {
      script_.pop_front();  // typed during the sleep
    } else {
      break;
    }
  }
  // Whatever the script did not cover still passes, so the clock advances by the whole duration.
  clock_.advance(duration);
  buffer_.clear();
}

}  // namespace platform
