#include "drillkit/main/drill_main.h"

#include <cstdio>
#include <exception>

#include "drillkit/drill.h"
#include "platform/real/class_file.h"
#include "platform/real/handover/exec_handover.h"
#include "platform/real/real_platform.h"
#include "platform/real/standard_descriptors.h"
#include "platform/real/terminal/handed_over_terminal.h"
#include "platform/results_file.h"

namespace drillkit {

int drill_main(const char* program_name, Module& module) {
  platform::open_standard_descriptors();
  // Before any outside input: the one use of the program's group.
  platform::open_class_file_at_start_up(platform::suite_config_file);
  const platform::Arrival arrival = platform::receive_block();
  // Handed the terminal over by the program before, the program found it on
  // the alternate screen: an end before it takes the terminal over gives it
  // back first. Started any other way, it touches nothing of the terminal.
  const bool handed_over = arrival.terminal_handed_over;
  const auto give_back = [handed_over] {
    if (handed_over) platform::give_back_handed_over_terminal();
  };
  if (arrival.kind == platform::Arrival::Kind::malformed) {
    give_back();
    std::fprintf(stderr, "%s: %s\n", program_name, arrival.reason.c_str());
    return 2;
  }
  CommonBlock block = arrival.block;
  // Without a block (all fields zero) the program ends here, the terminal untouched.
  if (block.text_color == block.background_color) {
    give_back();
    return 0;
  }

  try {
    std::unique_ptr<platform::RealPlatform> real = platform::RealPlatform::open(program_name);
    Drill drill(real->bundle(), block, module);
    drill.run();
  } catch (const platform::TerminalUnavailable& error) {
    give_back();
    std::fprintf(stderr, "%s: %s\n", program_name, error.what());
    return 1;
  } catch (const std::exception& error) {
    // A terminal taken over is already given back: the platform was destroyed
    // on the way here. One never taken is given back now.
    give_back();
    std::fprintf(stderr, "%s: %s\n", program_name, error.what());
    return 1;
  }
  return 0;
}

}  // namespace drillkit
