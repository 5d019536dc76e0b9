// The audio device through ALSA's libasound, loaded when it is opened.
#include <cerrno>

#include "platform/real/audio/alsa_library.h"
#include "platform/real/audio/device_output.h"

namespace platform {

namespace {

constexpr int rate = 48000;
// The device's buffer: short, so that a tone is heard when it is handed over
// and stop() silences at once.
constexpr unsigned buffer_us = 50'000;
// Longest sleep in one write while the device has no room.
constexpr int wait_ms = 20;

// libasound reports on stderr, which is the student's screen: its reports
// (a missing card, a broken configuration) are dropped; a device that cannot
// be used simply means the bell.
void drop_report(const char*, int, const char*, int, const char*, ...) {}

class AlsaOutput final : public SoundOutput {
 public:
  AlsaOutput(std::string name, const char* library) : name_(std::move(name)), library_(library) {}
  ~AlsaOutput() override { close(); }
  AlsaOutput(const AlsaOutput&) = delete;
  AlsaOutput& operator=(const AlsaOutput&) = delete;

  bool open() override {
    alsa_ = load_alsa(library_);
    if (alsa_ == nullptr) return false;
    alsa_->error_set_handler(drop_report);
    // Non-blocking: opening a busy or absent device returns at once instead
    // of waiting for it; writes wait in write() with a time limit.
    if (alsa_->pcm_open(&pcm_, name_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
      pcm_ = nullptr;
      release_configuration();
      return false;
    }
    snd_pcm_uframes_t buffer = 0;
    snd_pcm_uframes_t period = 0;
    if (alsa_->pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, rate, 1, buffer_us) < 0 ||
        alsa_->pcm_get_params(pcm_, &buffer, &period) < 0) {
      close();
      return false;
    }
    tail_ = static_cast<long>(buffer);
    return true;
  }

  int sample_rate() const override { return rate; }

  long write(std::span<const std::int16_t> samples) override {
    if (pcm_ == nullptr) return -1;
    snd_pcm_sframes_t n = alsa_->pcm_writei(pcm_, samples.data(), samples.size());
    if (n > 0) return static_cast<long>(n);
    if (n == 0 || n == -EAGAIN) {
      // No room: sleep until there is, or a while passes.
      const int ready = alsa_->pcm_wait(pcm_, wait_ms);
      if (ready >= 0) return 0;
      n = ready;
    }
    // An underrun after a pause, a wake-up from suspend: start again;
    // anything else means the device is gone.
    return alsa_->pcm_recover(pcm_, static_cast<int>(n), 1) < 0 ? -1 : 0;
  }

  long tail_samples() const override { return tail_; }

  void close() override {
    if (pcm_ == nullptr) return;
    alsa_->pcm_drop(pcm_);
    alsa_->pcm_close(pcm_);
    pcm_ = nullptr;
    release_configuration();
  }

 private:
  // libasound keeps the configuration it read (alsa.conf, ~/.asoundrc) for
  // the whole process; the speaker is its only user, so it is let go together
  // with the device and read afresh at the next opening.
  void release_configuration() { alsa_->config_update_free_global(); }

  std::string name_;
  const char* library_;
  const AlsaLibrary* alsa_ = nullptr;
  snd_pcm_t* pcm_ = nullptr;
  long tail_ = 0;
};

}  // namespace

std::unique_ptr<SoundOutput> audio_device(const std::string& name, const char* library) {
  return std::make_unique<AlsaOutput>(name, library);
}

}  // namespace platform
