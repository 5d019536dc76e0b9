// The machine's audio device as a sound output.
#pragma once

#include <memory>
#include <string>

#include "platform/real/audio/sound_output.h"

namespace platform {

// The audio device called `name` ("default": the one the machine's sound
// set-up chooses). Nothing is opened yet. nullptr when this build has no
// audio library.
std::unique_ptr<SoundOutput> audio_device(const std::string& name);

}  // namespace platform
