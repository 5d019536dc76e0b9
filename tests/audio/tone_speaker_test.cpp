#include "platform/real/audio/tone_speaker.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "answer_sounds.h"
#include "platform/real/audio/square_wave.h"
#include "platform/real/audio/wav_output.h"
#include "scripted_output.h"
#include "tone_analysis.h"
#include "wav_reader.h"

namespace platform {
namespace {

using testing::OutputScript;
using testing::ScriptedOutput;

std::filesystem::path temp_wav() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + ".wav";
  for (char& c : name) c = c == '/' ? '_' : c;
  return std::filesystem::path(::testing::TempDir()) / name;
}

long samples_of(Tone tone) { return static_cast<long>(tone_samples(tone, ScriptedOutput::rate)); }

struct Fixture {
  std::shared_ptr<OutputScript> script = std::make_shared<OutputScript>();
  int bells = 0;
  std::unique_ptr<ToneSpeaker> speaker;

  // The speaker with its output opening already, as after a first tone.
  void start() {
    start_cold();
    speaker->open_ahead();
  }
  // The speaker as a program makes it: nothing opened until a tone comes.
  void start_cold() {
    speaker = std::make_unique<ToneSpeaker>(std::make_unique<ScriptedOutput>(script), [this] { ++bells; });
  }
  long written() {
    std::lock_guard lock(script->mutex);
    return static_cast<long>(script->written.size());
  }
  // Until the worker is inside a tone, waiting for room on the output.
  void wait_for_held_write() {
    std::unique_lock lock(script->mutex);
    script->changed.wait(lock, [&] { return script->held_writes > 0; });
  }
  void wait_for_open_call() {
    std::unique_lock lock(script->mutex);
    script->changed.wait(lock, [&] { return script->open_calls > 0; });
  }
};

// What the speaker sounds, written to a WAV file and heard back: each sound
// on its own, and sounds queued one after another without overlap.
TEST(ToneSpeaker, SoundsReachTheOutputInOrder) {
  const std::vector<Tone> both = [] {
    auto t = testing::right_answer;
    t.insert(t.end(), testing::wrong_answer.begin(), testing::wrong_answer.end());
    t.push_back(testing::refused_key);
    return t;
  }();
  const auto path = temp_wav();
  int bells = 0;
  {
    ToneSpeaker speaker(std::make_unique<WavOutput>(path, 48000), [&] { ++bells; });
    speaker.open_ahead();
    speaker.wait_until_quiet();
    speaker.play(testing::right_answer);
    speaker.play(testing::wrong_answer);
    speaker.beep(testing::refused_key);
    speaker.wait_until_quiet();
    speaker.stop();
  }
  EXPECT_EQ(bells, 0);
  const auto wav = testing::read_wav(path);
  ASSERT_TRUE(wav.has_value());
  EXPECT_EQ(wav->sample_rate, 48000);
  testing::expect_tones(testing::find_tones(wav->samples, wav->sample_rate), both);
  std::filesystem::remove(path);
}

// A program that sounds nothing never opens the output; the first refused
// key rings the bell and starts the opening, so that the next one sounds.
TEST(ToneSpeaker, TheOutputIsOpenedAtTheFirstBeep) {
  Fixture f;
  f.start_cold();
  f.speaker->wait_until_quiet();
  EXPECT_EQ(f.script->open_calls, 0);
  f.speaker->beep(testing::refused_key);
  EXPECT_EQ(f.bells, 1);
  f.wait_for_open_call();
  f.speaker->wait_until_quiet();
  f.speaker->beep(testing::refused_key);
  f.speaker->wait_until_quiet();
  EXPECT_EQ(f.bells, 1);
  EXPECT_EQ(f.written(), samples_of(testing::refused_key));
}

// An answer sound waits for the opening it starts: it is heard whole.
TEST(ToneSpeaker, TheFirstAnswerSoundOpensTheOutputAndIsHeard) {
  Fixture f;
  f.start_cold();
  f.speaker->play(testing::wrong_answer);
  f.speaker->wait_until_quiet();
  EXPECT_EQ(f.script->open_calls, 1);
  EXPECT_EQ(f.written(), samples_of(testing::wrong_answer[0]));
  EXPECT_EQ(f.bells, 0);
}

TEST(ToneSpeaker, BurstOfBeepsDoesNotPileUp) {
  Fixture f;
  f.script->hold_writes = true;  // the first beep sounds for as long as the burst lasts
  f.start();
  f.speaker->wait_until_quiet();
  for (int i = 0; i < 50; ++i) f.speaker->beep(testing::refused_key);
  f.script->set(&OutputScript::hold_writes, false);
  f.speaker->wait_until_quiet();
  EXPECT_GE(f.written(), samples_of(testing::refused_key));
  EXPECT_LE(f.written(), 2 * samples_of(testing::refused_key));
  EXPECT_EQ(f.bells, 0);
  // Once they have sounded, the next beep sounds again.
  const long before = f.written();
  f.speaker->beep(testing::refused_key);
  f.speaker->wait_until_quiet();
  EXPECT_EQ(f.written(), before + samples_of(testing::refused_key));
}

TEST(ToneSpeaker, PlayedTonesAreNeverDropped) {
  Fixture f;
  f.script->hold_writes = true;
  f.start();
  f.speaker->wait_until_quiet();
  for (int i = 0; i < 3; ++i) f.speaker->play(testing::right_answer);
  f.script->set(&OutputScript::hold_writes, false);
  f.speaker->wait_until_quiet();
  EXPECT_EQ(f.written(), 3 * 8 * samples_of({200, 3}));
}

TEST(ToneSpeaker, WithoutAnOutputBeepsRingTheBellAndAnswersAreSilent) {
  Fixture f;
  f.script->opens = false;
  f.start();
  f.speaker->wait_until_quiet();
  f.speaker->beep(testing::refused_key);
  f.speaker->beep(testing::refused_key);
  f.speaker->play(testing::right_answer);
  f.speaker->play(testing::wrong_answer);
  f.speaker->stop();
  EXPECT_EQ(f.bells, 2);
  EXPECT_EQ(f.written(), 0);
  EXPECT_EQ(f.script->open_calls, 1);  // an absent device is not tried again
}

// Until the device is known to work a refused key still gets the bell; an
// answer sound waits for the device.
TEST(ToneSpeaker, WhileOpeningBeepsRingTheBell) {
  Fixture f;
  f.script->hold_open = true;
  f.start();
  f.wait_for_open_call();
  f.speaker->beep(testing::refused_key);
  f.speaker->play(testing::wrong_answer);
  EXPECT_EQ(f.bells, 1);
  f.script->set(&OutputScript::hold_open, false);
  f.speaker->wait_until_quiet();
  EXPECT_EQ(f.written(), samples_of(testing::wrong_answer[0]));
  f.speaker->beep(testing::refused_key);
  f.speaker->wait_until_quiet();
  EXPECT_EQ(f.bells, 1);
}

TEST(ToneSpeaker, AnOutputThatFailsMidSoundGivesWayToTheBell) {
  Fixture f;
  f.script->fails_after = 100;
  f.start();
  f.speaker->wait_until_quiet();
  f.speaker->play(testing::right_answer);
  f.speaker->wait_until_quiet();
  f.speaker->beep(testing::refused_key);
  EXPECT_EQ(f.bells, 1);
  std::lock_guard lock(f.script->mutex);
  EXPECT_EQ(f.script->closes, 1);
}

TEST(ToneSpeaker, StopSilencesReleasesAndReopensOnDemand) {
  Fixture f;
  f.script->hold_writes = true;  // a device still busy with the tone
  f.start();
  f.speaker->wait_until_quiet();
  f.speaker->play({{440, 182}});  // ten seconds
  f.speaker->play(testing::right_answer);
  f.wait_for_held_write();
  f.speaker->stop();
  f.script->set(&OutputScript::hold_writes, false);
  {
    std::lock_guard lock(f.script->mutex);
    EXPECT_EQ(f.script->closes, 1);
    EXPECT_EQ(f.script->written.size(), 0u);
  }
  // The hand-over failed and the program goes on: sounds come back.
  f.speaker->beep(testing::refused_key);
  f.speaker->wait_until_quiet();
  EXPECT_EQ(f.script->successful_opens, 2);
  EXPECT_EQ(f.written(), samples_of(testing::refused_key));
  EXPECT_EQ(f.bells, 0);
}

// The signals of the terminal (resize, hang-up, end) go to the main thread,
// where the terminal is looked after; the worker, found by its name among
// whatever other threads the process has, blocks them all.
TEST(ToneSpeaker, TheWorkerLeavesSignalsToTheMainThread) {
  Fixture f;
  f.start();
  f.speaker->wait_until_quiet();
  int workers = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name != platform::ToneSpeaker::worker_name) continue;
    ++workers;
    std::ifstream status(task.path() / "status");
    std::string line;
    unsigned long long blocked = 0;
    while (std::getline(status, line)) {
      if (line.rfind("SigBlk:", 0) == 0) blocked = std::stoull(line.substr(7), nullptr, 16);
    }
    for (int sig : {SIGHUP, SIGINT, SIGTERM, SIGWINCH, SIGCONT, SIGTSTP}) {
      EXPECT_TRUE(blocked & (1ULL << (sig - 1))) << "signal " << sig;
    }
  }
  EXPECT_EQ(workers, 1);
}

enum class Moment { never_sounded, at_once, after_opening, mid_tone, after_stop, without_output };

const char* name(Moment m) {
  switch (m) {
    case Moment::never_sounded:
      return "never_sounded";
    case Moment::at_once:
      return "at_once";
    case Moment::after_opening:
      return "after_opening";
    case Moment::mid_tone:
      return "mid_tone";
    case Moment::after_stop:
      return "after_stop";
    case Moment::without_output:
      return "without_output";
  }
  return "?";
}
void PrintTo(Moment m, std::ostream* os) { *os << name(m); }

class DestroyedAtAnyTime : public ::testing::TestWithParam<Moment> {};

// The speaker may go away at any moment and always releases what it opened.
TEST_P(DestroyedAtAnyTime, ReleasesTheOutput) {
  Fixture f;
  f.script->opens = GetParam() != Moment::without_output;
  f.script->hold_writes = GetParam() == Moment::mid_tone;
  if (GetParam() == Moment::never_sounded) {
    f.start_cold();
  } else {
    f.start();
  }
  switch (GetParam()) {
    case Moment::never_sounded:
    case Moment::at_once:
      break;
    case Moment::after_opening:
      f.speaker->wait_until_quiet();
      break;
    case Moment::mid_tone:
      f.speaker->wait_until_quiet();
      f.speaker->play(testing::wrong_answer);
      f.wait_for_held_write();
      break;
    case Moment::after_stop:
      f.speaker->stop();
      break;
    case Moment::without_output:
      f.speaker->beep(testing::refused_key);
      break;
  }
  f.speaker.reset();
  std::lock_guard lock(f.script->mutex);
  EXPECT_EQ(f.script->closes, f.script->successful_opens);
}

INSTANTIATE_TEST_SUITE_P(Moments, DestroyedAtAnyTime,
                         ::testing::Values(Moment::never_sounded, Moment::at_once, Moment::after_opening,
                                           Moment::mid_tone, Moment::after_stop, Moment::without_output),
                         [](const auto& param_info) { return std::string(name(param_info.param)); });

}  // namespace
}  // namespace platform
