// Where the speaker's samples go: the audio device, or a file in its place.
// Used by one thread at a time, the speaker's worker.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Takes the output; false when there is none. Prints nothing. May be called
  // again after close().
  virtual bool open() = 0;
  // Samples a second, mono; valid after a successful open().
  virtual int sample_rate() const = 0;
  // Hands over as many of `samples` as the output takes now, waiting a short
  // while (in the kernel) when it takes none. Returns how many were taken,
  // 0 when none could be yet, -1 when the output has failed for good.
  virtual long write(std::span<const std::int16_t> samples) = 0;
  // Samples of silence that push everything written so far out to be heard
  // (the length of the device's buffer).
  virtual long tail_samples() const = 0;
  // Silences at once, discarding what is not yet heard, and releases the
  // output.
  virtual void close() = 0;
};

}  // namespace platform
