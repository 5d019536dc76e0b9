/*
 * Hands lists of tones to the speaker and returns how long they play, a zero duration when the
 * flag silences them.
 */
#include "drillkit/sounds.h"

#include <vector>

namespace drillkit {

void Sounds::beep() { speaker_.beep(platform::Tone{400, 1}); }

std::chrono::milliseconds Sounds::right() {
  if (block_.sound_flag != "Y") return {};
  std::vector<platform::Tone> run;
  // Eight tones: 200, 300 and so on up to 900.
  for (int hz = 200; hz <= 900; hz += 100) run.push_back({hz, 3});
  speaker_.play(run);
  return platform::play_time(run);
}

std::chrono::milliseconds Sounds::wrong() {
  if (block_.sound_flag != "Y") return {};
  const std::vector<platform::Tone> buzz = {{50, 24}};
  speaker_.play(buzz);
  return platform::play_time(buzz);
}

}  // namespace drillkit
