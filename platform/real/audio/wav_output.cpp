#include "platform/real/audio/wav_output.h"

#include <fstream>

#include "platform/real/audio/wav_file.h"

namespace platform {

bool WavOutput::open() {
  // Fail now rather than at close when the file cannot be written.
  open_ = std::ofstream(path_, std::ios::binary).good();
  samples_.clear();
  return open_;
}

long WavOutput::write(std::span<const std::int16_t> samples) {
  if (!open_) return -1;
  samples_.insert(samples_.end(), samples.begin(), samples.end());
  return static_cast<long>(samples.size());
}

void WavOutput::close() {
  if (!open_) return;
  open_ = false;
  std::ofstream out(path_, std::ios::binary);
  write_wav(out, samples_, rate_);
}

}  // namespace platform
