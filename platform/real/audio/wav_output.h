// A WAV file in place of the audio device: what the speaker would have
// sounded, written when the output is closed.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/real/audio/sound_output.h"

namespace platform {

class WavOutput : public SoundOutput {
 public:
  WavOutput(std::filesystem::path path, int sample_rate) : path_(std::move(path)), rate_(sample_rate) {}

  bool open() override;
  int sample_rate() const override { return rate_; }
  long write(std::span<const std::int16_t> samples) override;
  long tail_samples() const override { return 0; }
  void close() override;

 private:
  std::filesystem::path path_;
  int rate_;
  bool open_ = false;
  std::vector<std::int16_t> samples_;
};

}  // namespace platform
