/*
 * Runs a drill on the fake platform and reads back its screen. run() turns the script's end,
 * thrown as ScriptEnd, into false; row() and at() read the frame last presented.
 */
#include "tests/support/drill_harness.h"

#include <gtest/gtest.h>

#include "platform/fake/sample_block.h"

namespace testing_support {

platform::CommonBlock test_block() {
  platform::CommonBlock b = platform::sample_block();
  b.left_margin = 10;
  return b;
}

DrillHarness::DrillHarness(std::unique_ptr<drillkit::Module> m, platform::CommonBlock b)
    : block(std::move(b)), module(std::move(m)), drill(fake.bundle(), block, *module, &random), L(block.left_margin) {}

bool DrillHarness::run(Leftover leftover) {
  try {
    drill.run();
  } catch (const platform::ScriptEnd&) {
    return false;
  }
  script_used_up(fake.terminal, leftover, "the program handed over");
  return true;
}

std::string DrillHarness::row(int r) const { return shown().row_text(r); }

// Columns count from 1, string positions from 0: with L at 10, col 1 is index 10.
std::string DrillHarness::at(int r, int col, int n) const {
  return row(r).substr(static_cast<std::size_t>(L + col - 1), static_cast<std::size_t>(n));
}

}  // namespace testing_support
