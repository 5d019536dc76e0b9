// The rule every harness of a whole program applies when the program's run
// ends (a hand-over, the main menu left): part of the script left unplayed
// fails the test, since a check scheduled after the end would never run,
// unless the test allows it.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/fake/fake_terminal.h"

namespace testing_support {

// Whether a run may end before its script is used up.
enum class Leftover { fails, allowed };

// Fails the test with "<how it ended> before the script was used up" when
// the rule is broken; says whether it held.
inline bool script_used_up(const platform::FakeTerminal& terminal, Leftover leftover, std::string_view ended) {
  if (leftover == Leftover::allowed || terminal.script_done()) return true;
  ADD_FAILURE() << ended << " before the script was used up";
  return false;
}

}  // namespace testing_support
