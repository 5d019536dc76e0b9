// The three sounds: the beep for a refused key, which always sounds, and the
// answer sounds, which play only when the block's sound_flag is "Y".
#include "drillkit/drill.h"

namespace drillkit {

void Drill::beep() { platform_.speaker.beep(platform::Tone{400, 1}); }

std::chrono::milliseconds Drill::sound_right() {
  if (block.sound_flag != "Y") return {};
  std::vector<platform::Tone> run;
  for (int hz = 200; hz <= 900; hz += 100) run.push_back({hz, 3});
  platform_.speaker.play(run);
  return platform::play_time(run);
}

std::chrono::milliseconds Drill::sound_wrong() {
  if (block.sound_flag != "Y") return {};
  const std::vector<platform::Tone> buzz = {{50, 24}};
  platform_.speaker.play(buzz);
  return platform::play_time(buzz);
}

}  // namespace drillkit
