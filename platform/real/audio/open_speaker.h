// The real tone output.
#pragma once

#include <functional>
#include <memory>

#include "platform/speaker.h"

namespace platform {

// The speaker of this machine: an audio device where there is one; otherwise
// beeps ring `bell` and answer sounds are silent. Never prints, never fails.
std::unique_ptr<Speaker> open_speaker(std::function<void()> bell);

}  // namespace platform
