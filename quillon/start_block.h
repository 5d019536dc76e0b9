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
// Without a time limit the countdown line is switched off: the drill
// programs would otherwise show "  0 seconds remaining" under every question.
platform::CommonBlock start_block(const Settings& settings, int topic_number, const platform::CommonBlock& carried);

// The settings a block holds, when they are all usable. Without a time limit
// the block's timer flag says nothing of the student's choice: `saved` keeps it.
std::optional<Settings> settings_in_block(const platform::CommonBlock& block, const Settings& saved);

}  // namespace quillon
