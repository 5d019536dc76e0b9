// The tone process: the samples reach the output it serves; it holds none
// of the program's descriptors and leaves the program no child; it ends
// with the program on every way out; and whatever it answers, the program
// takes only well-formed replies, else the bell.
#include "platform/real/audio/tone_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "answer_sounds.h"
#include "platform/real/audio/tone_speaker.h"
#include "platform/real/audio/wav_output.h"
#include "tests/support/file_text.h"
#include "tone_analysis.h"
#include "wav_reader.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path temp_file(const char* name) { return fs::path(::testing::TempDir()) / ("tone_process_" + std::string(name)); }

using testing_support::text_of;

// An output that opens at 8000 samples a second and takes everything; each
// step can be made to do something else, run in the tone process.
class OddOutput : public SoundOutput {
 public:
  std::function<bool()> on_open = [] { return true; };
  std::function<long(std::span<const std::int16_t>)> on_write = [](auto s) { return static_cast<long>(s.size()); };
  bool open() override { return on_open(); }
  int sample_rate() const override { return 8000; }
  long write(std::span<const std::int16_t> samples) override { return on_write(samples); }
  long tail_samples() const override { return 0; }
  void close() override {}
};

TEST(ToneProcess, TheSpeakersSamplesReachTheOutputItServes) {
  const fs::path path = temp_file("sounds.wav");
  fs::remove(path);
  int bells = 0;
  {
    auto output = ToneProcessOutput::start(std::make_unique<WavOutput>(path, 48000));
    ASSERT_NE(output, nullptr);
    ToneSpeaker speaker(std::move(output), [&] { ++bells; });
    speaker.open_ahead();
    speaker.wait_until_quiet();
    speaker.beep(testing::refused_key);
    speaker.play(testing::right_answer);
    speaker.wait_until_quiet();
    speaker.stop();  // the file is written as the output closes
  }
  EXPECT_EQ(bells, 0);
  const auto wav = testing::read_wav(path);
  ASSERT_TRUE(wav.has_value());
  auto all = testing::right_answer;
  all.insert(all.begin(), testing::refused_key);
  testing::expect_tones(testing::find_tones(wav->samples, wav->sample_rate), all);
  fs::remove(path);
}

// What the tone process has open when the output is opened there: /dev/null
// as 0, 1 and 2, its socket, and nothing of the program's, not even a
// descriptor left open across exec; and the program has no child to reap.
TEST(ToneProcess, HoldsNoneOfTheProgramsDescriptorsAndLeavesTheProgramNoChild) {
  const fs::path held = temp_file("held");
  const fs::path report = temp_file("descriptors");
  fs::remove(report);
  const int held_fd = ::open(held.c_str(), O_RDWR | O_CREAT | O_APPEND, 0600);
  ASSERT_GE(held_fd, 3);
  auto odd = std::make_unique<OddOutput>();
  odd->on_open = [report] {
    std::string list;
    for (int fd = 0; fd < 1024; ++fd) {
      char target[256] = {};
      const std::string link = "/proc/self/fd/" + std::to_string(fd);
      const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
      if (n <= 0) continue;
      std::string shown = target;
      if (const std::size_t at = shown.find('['); at != std::string::npos) shown.resize(at + 1);  // a socket's number
      list += std::to_string(fd) + " " + shown + "\n";
    }
    std::ofstream(report) << list;
    return true;
  };
  auto output = ToneProcessOutput::start(std::move(odd));
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD) << "no child of the program's: the tone process is orphaned at once";
  ASSERT_TRUE(output->open());
  EXPECT_EQ(text_of(report), "0 /dev/null\n1 /dev/null\n2 /dev/null\n3 socket:[\n");
  output.reset();
  ::close(held_fd);
  fs::remove(held);
  fs::remove(report);
}

// The program's signal handlers (which restore its terminal) are not the
// tone process's: a signal that ends a process ends it; an ignored one
// stays ignored.
TEST(ToneProcess, TakesTheSignalsDefaultsNotTheProgramsHandlers) {
  struct sigaction handled {
  }, ignored{}, old_term{}, old_usr1{};
  handled.sa_handler = [](int) {};
  ignored.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGTERM, &handled, &old_term), 0);
  ASSERT_EQ(::sigaction(SIGUSR1, &ignored, &old_usr1), 0);
  auto ignoring = ToneProcessOutput::start(std::make_unique<OddOutput>());
  auto ending = ToneProcessOutput::start(std::make_unique<OddOutput>());
  ::sigaction(SIGTERM, &old_term, nullptr);
  ::sigaction(SIGUSR1, &old_usr1, nullptr);
  ASSERT_NE(ignoring, nullptr);
  ASSERT_NE(ending, nullptr);
  ASSERT_EQ(::kill(ignoring->pid(), SIGUSR1), 0);
  ASSERT_EQ(::kill(ending->pid(), SIGTERM), 0);
  EXPECT_TRUE(ignoring->open()) << "SIGUSR1 stays ignored";
  EXPECT_FALSE(ending->open()) << "SIGTERM ended the tone process";
  EXPECT_EQ(ending->pid(), -1);
}

// The program ends in each way it can; its tone process ends too, also
// while the program lives on as another (a hand-over). Run in a process
// that adopts orphans, so that the tone process is its to wait for.
enum class Ending { exits, killed, execs };

class EndsWithTheProgram : public ::testing::TestWithParam<Ending> {};

TEST_P(EndsWithTheProgram, AndNeverOutlivesIt) {
  const Ending ending = GetParam();
  const pid_t supervisor = ::fork();
  ASSERT_GE(supervisor, 0);
  if (supervisor == 0) {
    ::alarm(20);  // a tone process that never ends fails the test here
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) ::_exit(10);
    int reported[2];
    if (::pipe(reported) != 0) ::_exit(11);
    const pid_t program = ::fork();
    if (program == 0) {
      auto output = ToneProcessOutput::start(std::make_unique<OddOutput>());
      const pid_t tones = output != nullptr ? output->pid() : -1;
      if (::write(reported[1], &tones, sizeof tones) != sizeof tones || tones <= 0) ::_exit(12);
      if (ending == Ending::execs) ::execl("/bin/sleep", "sleep", "30", nullptr);
      if (ending == Ending::exits) ::_exit(0);
      ::pause();
      ::_exit(13);
    }
    pid_t tones = -1;
    if (program < 0 || ::read(reported[0], &tones, sizeof tones) != sizeof tones || tones <= 0) ::_exit(14);
    if (ending == Ending::killed) ::kill(program, SIGKILL);
    int status = 0;
    const bool ended = ::waitpid(tones, &status, 0) == tones && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ::kill(program, SIGKILL);
    ::waitpid(program, nullptr, 0);
    ::_exit(ended ? 0 : 15);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(supervisor, &status, 0), supervisor);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

std::string ending_name(const ::testing::TestParamInfo<Ending>& ending) {
  switch (ending.param) {
    case Ending::exits:
      return "exits";
    case Ending::killed:
      return "killed";
    case Ending::execs:
      return "execs";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(ToneProcess, EndsWithTheProgram,
                         ::testing::Values(Ending::exits, Ending::killed, Ending::execs), ending_name);

// Code in the tone process (a library the audio library loaded) may do
// anything there: the program takes no reply it does not expect, ends the
// tone process and rings the bell from then on.
TEST(ToneProcess, AToneProcessThatMisbehavesMeansTheBell) {
  const struct {
    const char* what;
    std::function<void(OddOutput&)> make_odd;
  } cases[] = {
      {"dies while opening", [](OddOutput& o) { o.on_open = []() -> bool { ::_exit(1); }; }},
      {"writes junk on its socket", [](OddOutput& o) { o.on_open = [] { return ::write(3, "junk", 4) == 4; }; }},
      {"takes more samples than sent",
       [](OddOutput& o) { o.on_write = [](auto s) { return static_cast<long>(s.size()) + 1; }; }},
      {"takes fewer than none", [](OddOutput& o) { o.on_write = [](auto) { return -2L; }; }},
  };
  for (const auto& c : cases) {
    auto odd = std::make_unique<OddOutput>();
    c.make_odd(*odd);
    auto output = ToneProcessOutput::start(std::move(odd));
    ASSERT_NE(output, nullptr) << c.what;
    const ToneProcessOutput* process = output.get();
    int bells = 0;
    ToneSpeaker speaker(std::move(output), [&] { ++bells; });
    speaker.beep(testing::refused_key);  // too early for the output: the bell
    speaker.wait_until_quiet();
    speaker.play(testing::right_answer);
    speaker.wait_until_quiet();
    speaker.beep(testing::refused_key);
    speaker.stop();
    EXPECT_EQ(bells, 2) << c.what;
    EXPECT_EQ(process->pid(), -1) << c.what << ": the tone process is let go";
  }
}

}  // namespace
}  // namespace platform
