// The CommonBlock a drill program is started with, and the settings a block
// handed back still carries.
#pragma once

#include <optional>

#include "platform/common_block.h"
#include "quillon/settings.h"

namespace quillon {

// The block for a start: the settings, the topic whose title screen comes
// first, exit_code 0, and the three reserved fields of `carried` as they are
// (the drill programs hand them back untouched; the main menu keeps them so).
platform::CommonBlock start_block(const Settings& settings, int topic_number, const platform::CommonBlock& carried);

// The settings a block holds, when they are all usable.
std::optional<Settings> settings_in_block(const platform::CommonBlock& block);

}  // namespace quillon
