/*
 * Takes a hand-over within one running program: start() only stores the lower-cased name with its
 * block, for a later take() to collect.
 */
#include "platform/web/switch_handover.h"

#include <utility>

#include "modules/drill_modules.h"

namespace platform {

namespace {

std::string lower_case(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

bool SwitchHandover::file_exists(std::string_view name) {
  const std::string program = lower_case(name);
  return program == "quillon" || suite::find_drill_module(program) != nullptr;
}

void SwitchHandover::start(std::string_view name, const CommonBlock& block) { next_ = Start{lower_case(name), block}; }

// The exchange empties the slot, so a start is handed out once.
std::optional<SwitchHandover::Start> SwitchHandover::take() { return std::exchange(next_, std::nullopt); }

}  // namespace platform
