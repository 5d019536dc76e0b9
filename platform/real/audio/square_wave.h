// The tones as samples: a square wave like the PC speaker's, which stays
// audible on small speakers down to the low buzz of a wrong answer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/speaker.h"

namespace platform {

// Peak level of the wave as a fraction of full scale: about -14 dB, loud
// enough to be heard in a classroom without startling anyone.
inline constexpr float tone_level = 0.2f;

// How many samples `tone` lasts at `sample_rate` samples a second; 0 for a
// tone of no ticks.
std::int64_t tone_samples(Tone tone, int sample_rate);

// Samples `first` .. `first + out.size() - 1` of `tone`, counted from the
// tone's start, so that a long tone can be made piece by piece. The wave
// starts high; a tone of 0 Hz or less is a rest (silence). Samples past the
// tone's end are silence.
void render_tone(Tone tone, int sample_rate, std::int64_t first, std::span<std::int16_t> out);

// The whole sequence, the tones one after another.
std::vector<std::int16_t> render_tones(std::span<const Tone> tones, int sample_rate);

}  // namespace platform
