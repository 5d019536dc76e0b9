// The key reader: the one place the framework takes keys while a field is
// open. It drives the per-answer countdown between keys (started when the
// first field after arming reads its first key, redrawn on row 22 at every
// whole second), filters every key against the set-up of the open field and
// refuses the rest with the beep.
#pragma once

#include <optional>

#include "drillkit/countdown.h"
#include "drillkit/field_setup.h"
#include "drillkit/module.h"
#include "drillkit/sounds.h"
#include "platform/clock.h"
#include "platform/common_block.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace drillkit {

class KeyReader {
 public:
  // The screen is the one presented before every wait; the block gives the
  // margin, the time limit and the timer flag.
  KeyReader(platform::Terminal& terminal, platform::Clock& clock, platform::Screen& screen, Sounds& sounds,
            const platform::CommonBlock& block)
      : terminal_(terminal), clock_(clock), screen_(screen), sounds_(sounds), block_(block) {}

  // The module's sets of further accepted characters (a field's key_set).
  void set_allowed_sets(const AllowedSets& sets) { allowed_sets_ = sets; }

  // The next key the field allows, letters upper-cased; others are refused
  // with the beep and the keys typed ahead of them discarded. When the
  // countdown runs out the result says timed_out (a key polled in the same
  // pass is dropped) and the countdown is stopped.
  KeyRead read_key(const FieldSpec& field);
  // The next key of any kind, without filter or countdown (the title screen).
  platform::Key wait_for_key();
  void discard_typeahead() { terminal_.discard_typeahead(); }

  // The countdown runs in the fields read from arm_countdown() on (when the
  // time limit is above 0) until it is stopped.
  void arm_countdown() { countdown_.arm(); }
  void stop_countdown() { countdown_.stop(); }
  void reset_countdown() { countdown_.reset(); }
  // Whether the program waits in an answer field: the countdown is armed.
  bool countdown_armed() const { return countdown_.armed(); }

 private:
  std::optional<platform::Key> next_key_or_tick();
  void start_countdown();
  void check_countdown();
  void locate(int row, int col) { screen_.locate(row, block_.left_margin + col); }

  platform::Terminal& terminal_;
  platform::Clock& clock_;
  platform::Screen& screen_;
  Sounds& sounds_;
  const platform::CommonBlock& block_;
  AllowedSets allowed_sets_;
  Countdown countdown_;
  // The countdown's label says "second", for the 1 it shows.
  bool countdown_says_one_ = false;
};

}  // namespace drillkit
