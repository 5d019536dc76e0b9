// A terminal on paper: it shows nothing and has no keyboard. It keeps the
// frame presented last, and at each wait asks its typist what happens next:
// a key, or the time passing until the wait's timeout (the clock is moved on
// by that much). A wait without a timeout at which no key comes would never
// end; the terminal stops the run there with PaperStuck.
#pragma once

#include <functional>
#include <optional>

#include "platform/memory/memory_clock.h"
#include "platform/terminal.h"

namespace platform {

// Thrown out of the program run at a wait that nothing could end. Not a
// std::exception, so that no program code catches it.
struct PaperStuck {};

class PaperTerminal : public Terminal {
 public:
  // Called at every wait with the frame shown then and whether the wait has
  // a timeout; it returns the key typed, or none to let the time pass.
  using Typist = std::function<std::optional<Key>(const Screen& shown, bool has_timeout)>;

  PaperTerminal(MemoryClock& clock, Typist typist) : clock_(clock), typist_(std::move(typist)) {}

  const Screen& shown() const { return shown_; }

  void present(const Screen& screen) override { shown_ = screen; }
  std::optional<Key> poll_key() override { return std::nullopt; }  // nothing is ever typed ahead
  std::optional<Key> wait_key(std::optional<std::chrono::milliseconds> timeout) override;
  void discard_typeahead() override {}
  // Nobody types: the time passes on the clock.
  void drop_keys_for(std::chrono::milliseconds duration) override { clock_.advance(duration); }
  void bell() override {}

 private:
  MemoryClock& clock_;
  Typist typist_;
  Screen shown_;
};

}  // namespace platform
