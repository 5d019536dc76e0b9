// The main menu's state file, as any file found in its place.
//
// Properties: every topic read is one its program has (or 0, none), the
// program started is one of the table, and the state prints back to a text
// that reads as the same state.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quillon/menu_state.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const quillon::MenuState state = quillon::parse_menu_state(text);
  for (int i = 0; i < suite::program_count; ++i) {
    const int topic = state.topic[static_cast<std::size_t>(i)];
    FUZZ_CHECK(topic >= 0 && topic <= suite::drill_programs[static_cast<std::size_t>(i)].topic_count);
    const int start = state.topic_for(i);
    FUZZ_CHECK(start >= 1 && start <= suite::drill_programs[static_cast<std::size_t>(i)].topic_count);
  }
  if (state.started) FUZZ_CHECK(*state.started >= 0 && *state.started < suite::program_count);
  FUZZ_CHECK(quillon::parse_menu_state(quillon::format_menu_state(state)) == state);
  return 0;
}
