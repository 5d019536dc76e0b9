#include "platform/real/audio/tone_speaker.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <utility>

#include "platform/real/audio/square_wave.h"

namespace platform {

ToneSpeaker::ToneSpeaker(std::unique_ptr<SoundOutput> output, std::function<void()> bell)
    : output_(std::move(output)), bell_(std::move(bell)) {}

ToneSpeaker::~ToneSpeaker() { stop(); }

void ToneSpeaker::beep(Tone tone) {
  {
    std::lock_guard lock(mutex_);
    if (device_ == Device::works) {
      const bool waiting = std::any_of(queue_.begin(), queue_.end(), [](const Queued& q) { return q.is_beep; });
      if (!waiting) {
        queue_.push_back({tone, true});
        start_worker();
        changed_.notify_all();
      }
      return;
    }
    // This beep is too early for the output; the ones after it need not be.
    if (device_ == Device::unknown) start_worker();
  }
  if (bell_) bell_();
}

void ToneSpeaker::play(const std::vector<Tone>& tones) {
  std::lock_guard lock(mutex_);
  if (device_ == Device::failed || tones.empty()) return;
  for (const Tone& t : tones) queue_.push_back({t, false});
  start_worker();
  changed_.notify_all();
}

void ToneSpeaker::open_ahead() {
  std::lock_guard lock(mutex_);
  start_worker();
}

void ToneSpeaker::stop() {
  std::thread worker;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
    worker = std::move(worker_);
    changed_.notify_all();
  }
  if (worker.joinable()) worker.join();
  std::lock_guard lock(mutex_);
  stopping_ = false;
}

void ToneSpeaker::wait_until_quiet() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return device_ == Device::failed || (queue_.empty() && !busy_); });
}

namespace {

// Signals are the main thread's business (the terminal is restored there):
// the worker is started with all of them blocked, and inherits that.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old_);
  }
  ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t old_;
};

}  // namespace

void ToneSpeaker::start_worker() {
  if (worker_.joinable() || device_ == Device::failed) return;
  busy_ = true;
  SignalsBlocked blocked;
  worker_ = std::thread(&ToneSpeaker::run, this);
  pthread_setname_np(worker_.native_handle(), worker_name);
}

void ToneSpeaker::run() {
  const bool opened = output_->open();
  std::unique_lock lock(mutex_);
  if (!opened) {
    device_ = Device::failed;
    queue_.clear();
    busy_ = false;
    changed_.notify_all();
    return;
  }
  device_ = Device::works;
  changed_.notify_all();

  const int rate = output_->sample_rate();
  // Pieces of 10 ms: stop() and new tones are noticed between pieces.
  std::vector<std::int16_t> chunk(static_cast<std::size_t>(std::max(1, rate / 100)));
  bool tail_owed = false;  // tones were written that may not be heard yet
  bool ok = true;
  while (!stopping_ && ok) {
    if (queue_.empty()) {
      if (tail_owed) {
        tail_owed = false;
        lock.unlock();
        ok = sound_tail(chunk);
        lock.lock();
        continue;
      }
      busy_ = false;
      changed_.notify_all();
      changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      continue;
    }
    busy_ = true;
    const Tone tone = queue_.front().tone;
    queue_.pop_front();
    lock.unlock();
    ok = sound(tone, rate, chunk);
    tail_owed = true;
    lock.lock();
  }
  if (!ok) {
    // The device went away (unplugged, server gone): bell from now on.
    device_ = Device::failed;
    queue_.clear();
  }
  lock.unlock();
  output_->close();
  lock.lock();
  busy_ = false;
  changed_.notify_all();
}

// Sends one tone piece by piece; false when the output failed.
bool ToneSpeaker::sound(Tone tone, int sample_rate, std::span<std::int16_t> chunk) {
  const std::int64_t length = tone_samples(tone, sample_rate);
  for (std::int64_t at = 0; at < length;) {
    const auto n =
        static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(chunk.size()), length - at));
    render_tone(tone, sample_rate, at, chunk.first(n));
    switch (send(chunk.first(n), false)) {
      case Sent::all:
        break;
      case Sent::interrupted:
        return true;
      case Sent::failed:
        return false;
    }
    at += static_cast<std::int64_t>(n);
  }
  return true;
}

// Silence after the last tone, so that all of it reaches the ear before the
// output runs dry. Gives way to a tone queued meanwhile.
bool ToneSpeaker::sound_tail(std::span<std::int16_t> chunk) {
  std::fill(chunk.begin(), chunk.end(), std::int16_t{0});
  for (long left = output_->tail_samples(); left > 0;) {
    const auto n = static_cast<std::size_t>(std::min(static_cast<long>(chunk.size()), left));
    switch (send(chunk.first(n), true)) {
      case Sent::all:
        break;
      case Sent::interrupted:
        return true;
      case Sent::failed:
        return false;
    }
    left -= static_cast<long>(n);
  }
  return true;
}

ToneSpeaker::Sent ToneSpeaker::send(std::span<const std::int16_t> samples, bool yield_to_tones) {
  while (!samples.empty()) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_ || (yield_to_tones && !queue_.empty())) return Sent::interrupted;
    }
    const long taken = output_->write(samples);
    if (taken < 0) return Sent::failed;
    samples = samples.subspan(static_cast<std::size_t>(taken));
  }
  return Sent::all;
}

}  // namespace platform
