// The settings' text form in the user's configuration directory:
//
//   # Quillon Drills settings
//   version=1
//   text_color=15
//   ...
//   sound_flag=Y
//
// One key=value line per setting, every setting exactly once, blank lines and
// lines starting with '#' ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quillon/settings.h"

namespace quillon {

std::string format_settings(const Settings& settings);

// The settings the text holds, or nullopt when it is damaged: a line that is
// not key=value, an unknown or repeated key, a missing setting, a value out
// of range, another version.
std::optional<Settings> parse_settings(std::string_view text);

}  // namespace quillon
