/*
 * Asks the typist first and moves the clock only when no key comes, so typing takes no time.
 */
#include "platform/paper/paper_terminal.h"

namespace platform {

std::optional<Key> PaperTerminal::wait_key(std::optional<std::chrono::milliseconds> timeout) {
  if (std::optional<Key> key = typist_(shown_, timeout.has_value())) return key;
  if (!timeout) throw PaperStuck{};
  clock_.advance(*timeout);
  return std::nullopt;
}

}  // namespace platform
