/*
 * Checks the generated square waves for pitch, length and level. The parameterised test hears the
 * drills' sounds through find_tones and compares them within the bounds of expect_tones. The other
 * tests look at the samples directly, where exact counts and values matter.
 */
#include "platform/real/audio/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "answer_sounds.h"
#include "tone_analysis.h"

namespace platform {
namespace {

using testing::expect_tones;
using testing::find_tones;

struct SoundCase {
  const char* name;
  std::vector<Tone> tones;
  int sample_rate;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SoundCase; without it a failing case is printed as raw bytes.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class SoundsAsSamples : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundsAsSamples, EachToneHasItsPitchAndLength) {
  const SoundCase& c = GetParam();
  const auto samples = render_tones(c.tones, c.sample_rate);
  expect_tones(find_tones(samples, c.sample_rate), c.tones);
}

// The two rates differ in how half periods fall on samples: at 400 Hz one is exactly 60 samples at
// 48000 but 55.125 at 44100, so there the runs cannot all be equal.
INSTANTIATE_TEST_SUITE_P(DrillSounds, SoundsAsSamples,
                         ::testing::Values(SoundCase{"refused_key_48k", {testing::refused_key}, 48000},
                                           SoundCase{"right_answer_48k", testing::right_answer, 48000},
                                           SoundCase{"wrong_answer_48k", testing::wrong_answer, 48000},
                                           SoundCase{"refused_key_44k", {testing::refused_key}, 44100},
                                           SoundCase{"right_answer_44k", testing::right_answer, 44100},
                                           SoundCase{"wrong_answer_44k", testing::wrong_answer, 44100}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SquareWave, IsASquareWaveAtAModerateLevel) {
  const auto samples = render_tones(testing::right_answer, 48000);
  const std::int16_t peak = *std::max_element(samples.begin(), samples.end());
  EXPECT_GT(peak, 32767 / 10);
  EXPECT_LT(peak, 32767 / 3);
  // Every sample must be plus or minus the peak, so a zero or an in-between value fails, also
  // where two tones meet. The assertion stops at the first bad sample instead of reporting
  // thousands.
  for (std::int16_t s : samples) ASSERT_EQ(std::abs(s), peak);
}

TEST(SquareWave, LengthFollowsTheTicks) {
  const int rate = 48000;
  EXPECT_EQ(tone_samples({400, 1}, rate), 2637);  // 48000 / 18.2
  // 24 ticks are 63296.7 samples, rounded to the nearest whole one.
  EXPECT_EQ(tone_samples({50, 24}, rate), 63297);
  EXPECT_EQ(tone_samples({400, 0}, rate), 0);
  EXPECT_EQ(tone_samples({400, -3}, rate), 0);
  // Each tone is rounded on its own: three ticks are 7912 samples, and eight such tones make
  // 63296, one fewer than the single tone of 24 ticks above.
  EXPECT_EQ(render_tones(testing::right_answer, rate).size(),
            static_cast<std::size_t>(8 * tone_samples({200, 3}, rate)));
}

TEST(SquareWave, NoPitchIsARest) {
  const std::vector<Tone> rest{{0, 2}};
  const auto samples = render_tones(rest, 8000);
  // A rest keeps its full length, so that a tone after it would still start on time.
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(tone_samples({0, 2}, 8000)));
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](auto s) { return s == 0; }));
}

// The worker makes a long tone piece by piece; the pieces must join into the
// very wave made in one go, with silence past the end.
TEST(SquareWave, PiecesJoinIntoTheWholeTone) {
  const int rate = 44100;
  for (const Tone tone : {Tone{700, 3}, Tone{50, 24}}) {
    const auto whole = render_tones(std::vector<Tone>{tone}, rate);
    // The extra 300 samples take the pieces past the end of the tone. For 700 Hz the tone has 7269
    // samples, so the piece starting at 7056 holds 213 of them and then silence, and the last
    // piece is a short one of 72.
    std::vector<std::int16_t> pieces(whole.size() + 300);
    for (std::size_t at = 0; at < pieces.size(); at += 441) {
      const std::size_t n = std::min<std::size_t>(441, pieces.size() - at);
      render_tone(tone, rate, static_cast<std::int64_t>(at), std::span(pieces).subspan(at, n));
    }
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), pieces.begin())) << tone.hz;
    EXPECT_TRUE(
        std::all_of(pieces.begin() + static_cast<long>(whole.size()), pieces.end(), [](auto s) { return s == 0; }));
  }
}

}  // namespace
}  // namespace platform
