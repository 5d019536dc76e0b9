// The real tone output.
#pragma once

#include <functional>
#include <memory>

#include "platform/speaker.h"

namespace platform {

// The speaker of this machine: an audio device where there is one, sounded
// by the tone process (tone_process.h), which is started here: to be called
// while the program has no other thread. Otherwise (also when no process can
// be made) beeps ring `bell` and answer sounds are silent. Never prints,
// never fails.
std::unique_ptr<Speaker> open_speaker(std::function<void()> bell);

}  // namespace platform
