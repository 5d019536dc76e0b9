#include "platform/web/web_speaker.h"

#include <emscripten.h>

namespace platform {

namespace {

// Pairs of frequency and length in seconds; `beep`: dropped while another
// beep still waits to sound.
// The body is JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, web_tones, (const float* pairs, int count, int beep), {
  var tones = [];
  for (var i = 0; i < count; ++i) tones.push([HEAPF32[(pairs >> 2) + 2 * i], HEAPF32[(pairs >> 2) + 2 * i + 1]]);
  Module.quillonTones(tones, beep !== 0);
});
// clang-format on

// The body is JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, web_silence, (), {
  Module.quillonSilence();
});
// clang-format on

void send(const std::vector<Tone>& tones, bool beep) {
  std::vector<float> pairs;
  pairs.reserve(tones.size() * 2);
  for (const Tone& tone : tones) {
    pairs.push_back(static_cast<float>(tone.hz));
    // Ticks become seconds: 91 ticks / 18.2 are 5 seconds.
    pairs.push_back(static_cast<float>(tone.ticks / ticks_per_second));
  }
  // The count is of tones, not floats. The script copies the numbers out before it returns, so the
  // vector may go then.
  if (!pairs.empty()) web_tones(pairs.data(), static_cast<int>(tones.size()), beep ? 1 : 0);
}

}  // namespace

void WebSpeaker::beep(Tone tone) { send({tone}, true); }

void WebSpeaker::play(const std::vector<Tone>& tones) { send(tones, false); }

void WebSpeaker::stop() { web_silence(); }

}  // namespace platform
