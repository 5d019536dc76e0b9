// A sound output for tests whose opening and writing the test holds back or
// lets fail, and which keeps what was written.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/real/audio/sound_output.h"

namespace platform::testing {

struct OutputScript {
  std::mutex mutex;
  std::condition_variable changed;
  bool hold_open = false;    // open() waits until this is false
  bool hold_writes = false;  // write() takes nothing while this is true
  bool opens = true;         // what open() answers
  long fails_after = -1;     // write() fails once this many samples are in
  int held_writes = 0;       // writes that took nothing while held
  int open_calls = 0;
  int successful_opens = 0;
  int closes = 0;
  std::vector<std::int16_t> written;

  void set(bool OutputScript::*flag, bool value) {
    std::lock_guard lock(mutex);
    this->*flag = value;
    changed.notify_all();
  }
};

class ScriptedOutput : public SoundOutput {
 public:
  static constexpr int rate = 8000;

  explicit ScriptedOutput(std::shared_ptr<OutputScript> script) : script_(std::move(script)) {}

  bool open() override {
    std::unique_lock lock(script_->mutex);
    ++script_->open_calls;
    script_->changed.notify_all();
    script_->changed.wait(lock, [&] { return !script_->hold_open; });
    if (script_->opens) ++script_->successful_opens;
    return script_->opens;
  }
  int sample_rate() const override { return rate; }
  long write(std::span<const std::int16_t> samples) override {
    std::unique_lock lock(script_->mutex);
    if (script_->fails_after >= 0 && static_cast<long>(script_->written.size()) >= script_->fails_after) {
      return -1;
    }
    if (script_->hold_writes) {
      // Like a device without room: a short sleep, then nothing taken.
      ++script_->held_writes;
      script_->changed.notify_all();
      script_->changed.wait_for(lock, std::chrono::milliseconds(5));
      return 0;
    }
    script_->written.insert(script_->written.end(), samples.begin(), samples.end());
    return static_cast<long>(samples.size());
  }
  long tail_samples() const override { return 0; }
  void close() override {
    std::lock_guard lock(script_->mutex);
    ++script_->closes;
  }

 private:
  std::shared_ptr<OutputScript> script_;
};

}  // namespace platform::testing
