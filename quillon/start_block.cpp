/*
 * Packs the settings into the block a drill program is started with, and reads them out of a block
 * that comes back. The two functions mirror each other field by field, so a setting added to one
 * needs adding to the other. Reading gives a complete set of settings or none at all.
 */
#include "quillon/start_block.h"

namespace quillon {

platform::CommonBlock start_block(const Settings& s, int topic_number, const platform::CommonBlock& carried) {
  platform::CommonBlock b;
  b.sound_flag = flag_text(s.sound);
  b.timer_flag = flag_text(s.timer && s.time_limit > 0);
  b.reserved3 = carried.reserved3;
  b.reserved4 = carried.reserved4;
  b.time_limit = static_cast<std::int16_t>(s.time_limit);
  b.reserved6 = carried.reserved6;
  b.exit_code = 0;
  b.topic_number = static_cast<std::int16_t>(topic_number);
  b.text_color = static_cast<std::int16_t>(s.colors.text);
  b.background_color = static_cast<std::int16_t>(s.colors.background);
  b.title_color = static_cast<std::int16_t>(s.colors.title);
  b.prompt_color = static_cast<std::int16_t>(s.colors.prompt);
  b.highlight_color = static_cast<std::int16_t>(s.colors.highlight);
  b.cursor_scale = static_cast<std::int16_t>(s.cursor_scale);
  b.left_margin = static_cast<std::int16_t>(s.left_margin);
  return b;
}

std::optional<Settings> settings_in_block(const platform::CommonBlock& b, const Settings& saved) {
  const auto flag = [](const std::string& text) -> std::optional<bool> {
    if (text == "Y") return true;
    if (text == "N") return false;
    return std::nullopt;
  };
  const std::optional<bool> sound = flag(b.sound_flag);
  const std::optional<bool> timer = flag(b.timer_flag);
  // Both flags must be exactly Y or N, even when the timer flag is then passed over for want of a
  // time limit; a blank or lower-case flag refuses the whole block.
  if (!sound || !timer) return std::nullopt;
  Settings s;
  s.colors = Colors{b.text_color, b.background_color, b.title_color, b.prompt_color, b.highlight_color};
  s.left_margin = b.left_margin;
  s.cursor_scale = b.cursor_scale;
  s.time_limit = b.time_limit;
  s.sound = *sound;
  // With the timer on and a limit of 0, start_block sends the flag for off; reading that back as
  // it stands would lose the choice before a limit is set again.
  s.timer = b.time_limit > 0 ? *timer : saved.timer;
  if (settings_problem(s)) return std::nullopt;
  return s;
}

}  // namespace quillon
