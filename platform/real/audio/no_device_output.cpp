// A build without an audio library: there is never a device.
#include "platform/real/audio/device_output.h"

namespace platform {

std::unique_ptr<SoundOutput> audio_device(const std::string&, const char*) { return nullptr; }

}  // namespace platform
