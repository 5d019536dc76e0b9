// The native side of the web page's same-seed test: prints, as UTF-8, the 25
// rows of a drill program's first problem of its first topic as the native
// build draws them, on the block a fresh main menu hands over and with every
// title screen seeding the problems with SEED, as the page does with ?seed=.
//
//   first_problem_screen geometry-drills 4242
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "drillkit/drill.h"
#include "drillkit/random.h"
#include "modules/drill_modules.h"
#include "platform/cp437.h"
#include "platform/fake/fake_platform.h"
#include "quillon/settings.h"
#include "quillon/start_block.h"

int main(int argc, char** argv) {
  const suite::DrillModule* program = argc == 3 ? suite::find_drill_module(argv[1]) : nullptr;
  if (program == nullptr) {
    std::fprintf(stderr, "usage: first_problem_screen PROGRAM SEED\n");
    return 2;
  }
  platform::FakePlatform fake;
  fake.terminal.enter();  // the title screen's Enter; the answer field then waits
  platform::CommonBlock block = quillon::start_block(quillon::Settings{}, 1, {});
  std::unique_ptr<drillkit::Module> module = program->make();
  drillkit::FixedSeedRandom random(std::atoi(argv[2]));
  drillkit::Drill drill(fake.bundle(), block, *module, &random);
  try {
    drill.run();
  } catch (const platform::ScriptEnd&) {
  }
  for (int r = 1; r <= platform::screen_rows; ++r) {
    std::printf("%s\n", platform::cp437_to_utf8(fake.terminal.shown().row_text(r)).c_str());
  }
  return 0;
}
