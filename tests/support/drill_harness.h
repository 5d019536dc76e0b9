// A drill program on the fake platform, for tests: a block with readable
// colours, a scripted random source, and helpers to read the screen.
//
//   DrillHarness h(make_module());
//   h.random.script({{2, 1}, {20, 15}});      // the draws of one problem
//   h.keys().type("2").enter().escape();       // what the student types
//   h.run();                                   // until the script ends or the program hands over
//   EXPECT_EQ(h.row(7).substr(h.L, 7), "If the ");
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "drillkit/drill.h"
#include "drillkit/module.h"
#include "platform/cp437.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/script_rule.h"
#include "tests/support/scripted_random.h"

namespace testing_support {

// The block a main menu program would hand over: white on blue, margin 10.
platform::CommonBlock test_block();

// UTF-8 text as the code page 437 bytes the screen holds: cp("7.5π").
inline std::string cp(std::string_view utf8) { return platform::utf8_to_cp437(utf8); }

class DrillHarness {
 public:
  explicit DrillHarness(std::unique_ptr<drillkit::Module> module, platform::CommonBlock block = test_block());

  platform::FakeTerminal& keys() { return fake.terminal; }
  // Whether a run may hand over before the script is used up.
  using Leftover = testing_support::Leftover;
  // Runs the program until it waits for a key the script lacks, or hands over.
  // Returns true when it handed over. A hand-over that leaves part of the
  // script unplayed fails the test (a check scheduled after it would never
  // run), unless the test allows it.
  bool run(Leftover leftover = Leftover::fails);
  // The frame last presented to the terminal: what the student sees.
  const platform::Screen& shown() const { return fake.terminal.shown(); }
  // A row of that frame, 80 code page 437 bytes.
  std::string row(int r) const;
  // Text of a row from column L + col, n characters.
  std::string at(int r, int col, int n) const;

  platform::FakePlatform fake;
  platform::CommonBlock block;
  std::unique_ptr<drillkit::Module> module;
  ScriptedRandom random;
  drillkit::Drill drill;
  const int L;
};

}  // namespace testing_support
