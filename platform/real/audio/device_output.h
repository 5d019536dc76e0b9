// The machine's audio device as a sound output.
#pragma once

#include <memory>
#include <string>

#include "platform/real/audio/sound_output.h"

namespace platform {

// The file name of the system's ALSA library.
inline constexpr const char* alsa_library_name = "libasound.so.2";

// The audio device called `name` ("default": the one the machine's sound
// set-up chooses), through the ALSA library of that file name. Nothing is
// opened or loaded yet: the library is loaded by the first open(), which
// fails quietly when it is missing. nullptr when this build has no audio
// library support at all. The programs open it only in the tone process
// (tone_process.h): the library reads files and code the student names.
std::unique_ptr<SoundOutput> audio_device(const std::string& name, const char* library = alsa_library_name);

}  // namespace platform
