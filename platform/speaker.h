// The tone generator. Durations are ticks of the old system clock.
#pragma once

#include <chrono>
#include <cmath>
#include <vector>

namespace platform {

inline constexpr double ticks_per_second = 18.2;

struct Tone {
  int hz = 0;
  int ticks = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

// How long the tones take, one after another: known from their ticks,
// without asking the audio device. Rounded up to the next millisecond.
inline std::chrono::milliseconds play_time(const std::vector<Tone>& tones) {
  long long ticks = 0;
  for (const Tone& t : tones) ticks += t.ticks > 0 ? t.ticks : 0;
  return std::chrono::milliseconds(
      static_cast<long long>(std::ceil(static_cast<double>(ticks) * 1000.0 / ticks_per_second)));
}

class Speaker {
 public:
  virtual ~Speaker() = default;
  // A short signal for a refused key. It never piles up: while one is still
  // waiting to sound, another is dropped. Without an audio device it rings the
  // terminal bell instead.
  virtual void beep(Tone tone) = 0;
  // Tones played one after another without overlap; the program goes on
  // meanwhile. Silent without an audio device.
  virtual void play(const std::vector<Tone>& tones) = 0;
  // Silences and releases the audio device; called before a hand-over.
  virtual void stop() = 0;
};

}  // namespace platform
