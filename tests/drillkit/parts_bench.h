// The framework's parts on the fake platform, without a Drill: a screen, the
// sounds, the key reader and the field editor over them, on the harness's
// block (margin 10). The tests of each part drive it through its interface.
#pragma once

#include "drillkit/field_editor.h"
#include "drillkit/key_reader.h"
#include "drillkit/sounds.h"
#include "platform/fake/fake_platform.h"
#include "platform/screen.h"
#include "tests/support/drill_harness.h"

namespace testing_support {

struct Parts {
  platform::FakePlatform fake;
  platform::CommonBlock block = test_block();
  platform::Screen screen;
  drillkit::Sounds sounds{fake.speaker, block};
  drillkit::KeyReader keys{fake.terminal, fake.clock, screen, sounds, block};
  drillkit::FieldEditor editor{screen, keys, sounds, block};
  const int L = block.left_margin;

  explicit Parts(const drillkit::AllowedSets& sets = {"1234567890+-", "", "1234567890."}) {
    keys.set_allowed_sets(sets);
  }
  platform::FakeTerminal& script() { return fake.terminal; }
};

}  // namespace testing_support
