// The speaker that sounds tones on an output from a worker thread, so that
// the countdown and the keyboard go on while a tone sounds.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/real/audio/sound_output.h"
#include "platform/speaker.h"

namespace platform {

class ToneSpeaker : public Speaker {
 public:
  // The worker's thread name, as ps, top and a debugger list it.
  static constexpr const char* worker_name = "quillon-tones";

  // Opens nothing yet: `output` is opened on the worker when the first tone
  // is to sound, so that a program that sounds none never touches the audio
  // device or its library. `bell` is rung on the caller's thread.
  ToneSpeaker(std::unique_ptr<SoundOutput> output, std::function<void()> bell);
  ~ToneSpeaker() override;  // stops
  ToneSpeaker(const ToneSpeaker&) = delete;
  ToneSpeaker& operator=(const ToneSpeaker&) = delete;

  // Queued behind the tones still to sound, unless a beep is already
  // waiting there. Rings the bell instead while the output is not known to
  // work: not yet opened (the opening starts now), still opening, or failed.
  void beep(Tone tone) override;
  // Queued, the output opened first if need be; dropped once it has failed.
  void play(const std::vector<Tone>& tones) override;
  // Discards the queued tones, silences the output, releases it and ends the
  // worker. A later beep or play opens the output again.
  void stop() override;

  // Starts opening the output now rather than at the first tone.
  void open_ahead();

  // Waits until an opening under way has settled and every queued tone has
  // been handed to the output.
  void wait_until_quiet();

 private:
  enum class Device { unknown, works, failed };
  enum class Sent { all, interrupted, failed };
  struct Queued {
    Tone tone;
    bool is_beep;
  };

  void start_worker();  // with mutex_ held
  void run();
  bool sound(Tone tone, int sample_rate, std::span<std::int16_t> chunk);
  bool sound_tail(std::span<std::int16_t> chunk);
  Sent send(std::span<const std::int16_t> samples, bool yield_to_tones);

  std::unique_ptr<SoundOutput> output_;
  std::function<void()> bell_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Queued> queue_;
  Device device_ = Device::unknown;
  bool stopping_ = false;
  bool busy_ = false;  // the worker is opening, sounding or padding
  std::thread worker_;
};

}  // namespace platform
