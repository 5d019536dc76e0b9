/*
 * Turns a MenuState into key=value text and back, and guards the topic numbers on the way. Both
 * reading and remembering a topic go through one range check against the drill program table.
 * Parsing starts from an empty state and adds only what passes, so a damaged line costs that line
 * alone.
 */
#include "quillon/menu_state.h"

#include <algorithm>

#include "platform/key_value_text.h"

namespace quillon {

using platform::key_value_lines;
using platform::KeyValue;
using platform::parse_small_number;

namespace {

bool valid_topic(int program, int topic) {
  return program >= 0 && program < suite::program_count && topic >= 1 &&
         topic <= suite::drill_programs[static_cast<std::size_t>(program)].topic_count;
}

}  // namespace

// `program` must already be a valid index, since the array is read before the check. A stored 0
// fails the check and gives topic 1.
int MenuState::topic_for(int program) const {
  const int t = topic[static_cast<std::size_t>(program)];
  return valid_topic(program, t) ? t : 1;
}

void MenuState::remember_topic(int program, int topic_number) {
  if (valid_topic(program, topic_number)) topic[static_cast<std::size_t>(program)] = topic_number;
}

std::string format_menu_state(const MenuState& state) {
  std::string out = "# Quillon Drills: the topic last used in each drill program\nversion=1\n";
  if (state.started) {
    out += "started=";
    out += suite::drill_programs[static_cast<std::size_t>(*state.started)].program;
    out += '\n';
  }
  for (int i = 0; i < suite::program_count; ++i) {
    if (state.topic[static_cast<std::size_t>(i)] == 0) continue;
    out += suite::drill_programs[static_cast<std::size_t>(i)].program;
    out += '=';
    out += std::to_string(state.topic[static_cast<std::size_t>(i)]);
    out += '\n';
  }
  return out;
}

MenuState parse_menu_state(std::string_view text) {
  MenuState state;
  const std::vector<KeyValue> lines = key_value_lines(text);
  const auto is_version = [](const KeyValue& line) { return line.key == "version"; };
  // Searched from the end, so the last version line decides; without a "1" there, the empty state
  // is returned.
  const auto version = std::find_if(lines.rbegin(), lines.rend(), is_version);
  if (version == lines.rend() || version->value != "1") return state;
  for (const auto& [key, value] : lines) {
    if (key == "started") {
      // A match counts only when the text equals the table's program name exactly.
      if (auto p = suite::find_program(value);
          p && value == suite::drill_programs[static_cast<std::size_t>(*p)].program) {
        state.started = p;
      }
      continue;
    }
    const auto p = suite::find_program(key);
    if (!p || key != suite::drill_programs[static_cast<std::size_t>(*p)].program) continue;
    // A topic of 0 or beyond the program's count is dropped by remember_topic.
    if (auto t = parse_small_number(value)) state.remember_topic(*p, *t);
  }
  return state;
}

}  // namespace quillon
