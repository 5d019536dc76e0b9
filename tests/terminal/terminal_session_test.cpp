// The real terminal end to end: the probe program in a pseudo-terminal,
// taking it over and giving it back on every way out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"

namespace {

// xterm-256color's cursor_normal and exit_ca_mode: the cursor shown, the
// alternate screen left.
constexpr std::string_view cursor_shown_and_screen_left = "\x1b[?12l\x1b[?25h\x1b[?1049l\x1b[23;0;0t";
// Its Se: the terminal's own cursor style back.
constexpr std::string_view default_cursor_style = "\x1b[2 q";
constexpr std::string_view alternate_screen_left = "\x1b[?1049l";

bool ends_with(const std::string& text, std::string_view tail) { return text.ends_with(tail); }

void expect_modes_as_before(const PtySession& session) {
  const termios now = session.modes();
  const termios& before = session.initial_modes();
  EXPECT_TRUE(now.c_lflag & ICANON);
  EXPECT_TRUE(now.c_lflag & ECHO);
  EXPECT_TRUE(now.c_lflag & ISIG);
  EXPECT_EQ(now.c_lflag, before.c_lflag);
  EXPECT_EQ(now.c_iflag, before.c_iflag);
  EXPECT_EQ(now.c_oflag, before.c_oflag);
}

// Waits for the probe to take the terminal over and show its screen.
void expect_ready(PtySession& session) {
  const auto arrived = session.next_report();
  ASSERT_TRUE(arrived.has_value()) << "no report from the probe; output: " << session.output();
  ASSERT_TRUE(arrived->starts_with("arrived")) << *arrived;
  ASSERT_EQ(session.next_report(), "ready") << "output: " << session.output();
}

std::string status_text(const std::optional<int>& status) {
  if (!status) return "still running";
  if (WIFEXITED(*status)) return "exit " + std::to_string(WEXITSTATUS(*status));
  if (WIFSIGNALED(*status)) return "killed by signal " + std::to_string(WTERMSIG(*status));
  return "status " + std::to_string(*status);
}

std::string exited(int code) { return "exit " + std::to_string(code); }
// What a calling shell reports as "killed by" the signal.
std::string killed(int sig) { return "killed by signal " + std::to_string(sig); }

TEST(TerminalSession, TakesTheTerminalOverWithTheBreakKeyInert) {
  PtySession session;
  expect_ready(session);
  const termios raw = session.modes();
  EXPECT_FALSE(raw.c_lflag & ICANON);
  EXPECT_FALSE(raw.c_lflag & ECHO);
  EXPECT_FALSE(raw.c_lflag & ISIG);
  EXPECT_FALSE(raw.c_iflag & IXON);
  EXPECT_NE(session.output().find("\x1b[?1049h"), std::string::npos);
  EXPECT_TRUE(session.wait_output("PROBE READY"));
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
}

struct EndingSignal {
  int sig;
  const char* name;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const EndingSignal& c, std::ostream* out) { *out << c.name; }

class EndingSignals : public testing::TestWithParam<EndingSignal> {};

TEST_P(EndingSignals, GiveTheTerminalBackAndEndTheProgram) {
  PtySession session;
  expect_ready(session);
  session.signal(GetParam().sig);
  EXPECT_EQ(status_text(session.wait_exit()), killed(GetParam().sig));
  expect_modes_as_before(session);
  const std::string& out = session.output();
  EXPECT_TRUE(ends_with(out, cursor_shown_and_screen_left))
      << testing::PrintToString(out.substr(out.size() > 80 ? out.size() - 80 : 0));
  EXPECT_NE(out.find(default_cursor_style, out.size() > 80 ? out.size() - 80 : 0), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignals,
                         testing::Values(EndingSignal{SIGTERM, "term"}, EndingSignal{SIGHUP, "hup"},
                                         EndingSignal{SIGQUIT, "quit"}, EndingSignal{SIGINT, "int"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct StalledEnd {
  const char* name;
  int sig;  // 0: the program ends by its own key
  std::string status;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const StalledEnd& c, std::ostream* out) { *out << c.name; }

class StalledTerminal : public testing::TestWithParam<StalledEnd> {};

// A terminal whose output is stopped (Ctrl+S, a stuck connection) takes no
// bytes: the restore gives up on them instead of waiting for ever, and the
// program still ends, its modes given back. Frames queued up meanwhile are
// discarded, so that the bytes that give the screen back are there once the
// output goes on.
TEST_P(StalledTerminal, EndsTheProgramAllTheSame) {
  PtySession session;
  expect_ready(session);
  session.suspend_output(true);
  if (GetParam().sig == 0) {
    session.type("q");
  } else {
    session.signal(GetParam().sig);
  }
  EXPECT_EQ(status_text(session.wait_exit()), GetParam().status);
  session.suspend_output(false);
  expect_modes_as_before(session);
}

// An ending signal while the program waits for room for a frame in a
// terminal that reads nothing (a stuck connection): the frames queued are
// discarded, so that the bytes that give the screen back are there once the
// terminal reads again.
TEST_P(EndingSignals, GiveTheScreenBackWhenTheOutputIsStalledWithFrames) {
  PtySession session;
  expect_ready(session);
  // Frames, unread, until one waits for room: the terminal's queue is full.
  for (int frame = 0; frame < 40; ++frame) {
    session.type("b");
    ASSERT_EQ(session.next_report(std::chrono::seconds(15), false), "key 98 0");
    if (session.next_report(std::chrono::seconds(1), false) != "presented") break;
  }
  session.signal(GetParam().sig);
  EXPECT_EQ(status_text(session.wait_exit(false)), killed(GetParam().sig));
  expect_modes_as_before(session);
  EXPECT_TRUE(session.wait_output(cursor_shown_and_screen_left));
  const std::string& out = session.output();
  EXPECT_TRUE(ends_with(out, cursor_shown_and_screen_left))
      << testing::PrintToString(out.substr(out.size() > 200 ? out.size() - 200 : 0));
}

INSTANTIATE_TEST_SUITE_P(Ends, StalledTerminal,
                         testing::Values(StalledEnd{"term", SIGTERM, killed(SIGTERM)},
                                         StalledEnd{"int", SIGINT, killed(SIGINT)},
                                         StalledEnd{"quit", SIGQUIT, killed(SIGQUIT)},
                                         StalledEnd{"hup", SIGHUP, killed(SIGHUP)},
                                         StalledEnd{"normal_end", 0, exited(0)}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TerminalSession, NormalEndGivesTheTerminalBack) {
  PtySession session;
  expect_ready(session);
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
  expect_modes_as_before(session);
  EXPECT_TRUE(ends_with(session.output(), cursor_shown_and_screen_left));
}

// A write past the file size limit fails like one on a full disk: the
// program goes on, and gives the terminal back at its end.
TEST(TerminalSession, AWritePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
  PtySession session;
  expect_ready(session);
  session.type("z");
  ASSERT_EQ(session.next_report(), "key 122 0");
  EXPECT_EQ(session.next_report(), "too big");
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
  expect_modes_as_before(session);
  EXPECT_TRUE(ends_with(session.output(), cursor_shown_and_screen_left));
}

TEST(TerminalSession, ExitFromWithinGivesTheTerminalBack) {
  PtySession session;
  expect_ready(session);
  session.type("X");
  EXPECT_EQ(status_text(session.wait_exit()), exited(3));
  expect_modes_as_before(session);
  EXPECT_TRUE(ends_with(session.output(), cursor_shown_and_screen_left));
}

TEST(TerminalSession, UncaughtExceptionGivesTheTerminalBackBeforeTheReport) {
  PtySession session;
  expect_ready(session);
  session.type("t");
  EXPECT_EQ(status_text(session.wait_exit()), "killed by signal " + std::to_string(SIGABRT));
  expect_modes_as_before(session);
  const std::string& out = session.output();
  const auto left = out.find(cursor_shown_and_screen_left);
  const auto message = out.find("the probe's uncaught exception");
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(message, std::string::npos) << "stderr was not given back";
  EXPECT_LT(left, message);
}

// Closed by the hang-up signal, or, where that does not come, by the read
// that fails: the program ends and never spins on a terminal that is gone.
TEST(TerminalSession, ClosedTerminalEndsTheProgramAtOnce) {
  for (const bool signal_blocked : {false, true}) {
    PtySession::Options options;
    options.hang_up_signal_blocked = signal_blocked;
    PtySession session(options);
    expect_ready(session);
    session.hang_up();
    EXPECT_EQ(status_text(session.wait_exit()), killed(SIGHUP)) << "signal blocked: " << signal_blocked;
  }
}

// An ending signal that lands while the terminal is being given back waits
// for the restore to finish, then ends the program.
TEST(TerminalSession, SignalDuringTheRestoreStillGivesTheTerminalBack) {
  PtySession session;
  expect_ready(session);
  session.type("r");
  EXPECT_EQ(session.next_report(), "key 114 0");
  EXPECT_EQ(status_text(session.wait_exit()), killed(SIGTERM));
  expect_modes_as_before(session);
  EXPECT_TRUE(ends_with(session.output(), cursor_shown_and_screen_left));
}

struct BrokenPipe {
  const char* name;
  const char* key;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const BrokenPipe& c, std::ostream* out) { *out << c.name; }

class BrokenWakePipes : public testing::TestWithParam<BrokenPipe> {};

// A descriptor of the key loop that is closed, or that fails every read, is
// the end of the terminal as a hang-up is: the loop never spins on it.
TEST_P(BrokenWakePipes, EndTheProgramAsAHangUp) {
  PtySession session;
  expect_ready(session);
  session.type(GetParam().key);
  EXPECT_EQ(status_text(session.wait_exit()), killed(SIGHUP));
  expect_modes_as_before(session);
  EXPECT_TRUE(ends_with(session.output(), cursor_shown_and_screen_left));
}

INSTANTIATE_TEST_SUITE_P(Pipes, BrokenWakePipes,
                         testing::Values(BrokenPipe{"closed", "n"}, BrokenPipe{"unreadable", "N"}),
                         [](const auto& p) { return std::string(p.param.name); });

class ClosedAtStart : public testing::TestWithParam<int> {};

// Started with stdin, stdout or stderr closed (`2>&-`), the program still
// takes the terminal, follows a resize and ends cleanly.
TEST_P(ClosedAtStart, StandardDescriptorLeavesTheTerminalWorking) {
  PtySession::Options options;
  options.closed_descriptor = GetParam();
  options.rows = 20;
  options.cols = 60;
  PtySession session(options);
  expect_ready(session);
  ASSERT_TRUE(session.wait_output("Please make this window"));
  const std::size_t before = session.output().size();
  session.resize(25, 80);
  EXPECT_TRUE(session.wait_output("PROBE READY", before));
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
  expect_modes_as_before(session);
  EXPECT_TRUE(ends_with(session.output(), cursor_shown_and_screen_left));
}

INSTANTIATE_TEST_SUITE_P(Descriptors, ClosedAtStart, testing::Values(0, 1, 2), [](const auto& p) {
  return std::string(p.param == 0 ? "stdin" : p.param == 1 ? "stdout" : "stderr");
});

struct NonBlocking {
  const char* name;
  bool from_the_start;  // left so by an earlier program; else made so by another one meanwhile
};
void PrintTo(const NonBlocking& c, std::ostream* out) { *out << c.name; }

class NonBlockingTerminal : public testing::TestWithParam<NonBlocking> {};

// A terminal left non-blocking by an earlier program, or made so while the
// program runs (its open file is shared), is written to as a blocking one: a
// frame that meets a stopped terminal waits and arrives whole. A terminal
// found non-blocking is given back so.
TEST_P(NonBlockingTerminal, GetsEveryFrameWhole) {
  PtySession::Options options;
  options.non_blocking = GetParam().from_the_start;
  PtySession session(options);
  expect_ready(session);
  if (!GetParam().from_the_start) session.set_non_blocking(true);
  session.suspend_output(true);
  session.type("b");
  EXPECT_EQ(session.next_report(), "key 98 0");
  // Given a moment, a program that does not wait drops the frame and goes on.
  std::optional<std::string> presented = session.next_report(std::chrono::seconds(1), false);
  session.suspend_output(false);
  if (!presented) presented = session.next_report();
  EXPECT_EQ(presented, "presented");
  EXPECT_TRUE(session.wait_output("F1R25 "));
  for (int row = 1; row <= 25; ++row) {
    const std::string marker = "F1R" + std::to_string(row) + " ";
    EXPECT_NE(session.output().find(marker), std::string::npos) << marker;
  }
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
  expect_modes_as_before(session);
  if (GetParam().from_the_start) {
    EXPECT_TRUE(session.non_blocking());
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, NonBlockingTerminal,
                         testing::Values(NonBlocking{"from_the_start", true}, NonBlocking{"made_so_meanwhile", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TerminalSession, KeysArriveDecodedAndCtrlCDoesNothing) {
  PtySession session;
  expect_ready(session);
  struct Typed {
    std::string bytes;
    std::string report;
  };
  const Typed typed[] = {
      {"\x1b[A", "key 0 72"},    // Up
      {"\x1bOP", "key 0 59"},    // F1
      {"\x1b[21~", "key 0 68"},  // F10
      {"\x03"
       "7",
       "key 55 0"},          // Ctrl+C is no key and no signal
      {"\x1a", "key 26 0"},  // Ctrl+Z is a key, not a stop
      {"\x1c", "key 28 0"},  // nor is Ctrl+\ a quit
      {"\r", "key 13 0"},
      {"\x7f", "key 8 0"},
      {"\x1b", "key 27 0"},       // a lone Esc, after its short wait
      {"\xcf\x80", "key 227 0"},  // pi typed as UTF-8
  };
  for (const Typed& t : typed) {
    session.type(t.bytes);
    EXPECT_EQ(session.next_report(), t.report) << testing::PrintToString(t.bytes);
  }
  session.type("q");
  EXPECT_EQ(session.next_report(), "key 113 0");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
}

TEST(TerminalSession, CursorShapesBecomeCursorStyles) {
  PtySession session;
  expect_ready(session);
  EXPECT_TRUE(session.wait_output("\x1b[3 q"));  // the normal cursor: a line
  const std::size_t before = session.output().size();
  session.type("i");
  EXPECT_EQ(session.next_report(), "key 105 0");
  EXPECT_TRUE(session.wait_output("\x1b[1 q", before));  // the insert cursor: a block
  // Only the cursor changed, so only its style is sent: no attributes reset
  // at the end of an update, nothing drawn again.
  EXPECT_EQ(session.output().substr(before), "\x1b[1 q");
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
}

TEST(TerminalSession, HandOverLeavesTheAlternateScreenAndGivesCookedModes) {
  PtySession session;
  expect_ready(session);
  session.type("h");
  EXPECT_EQ(session.next_report(), "key 104 0");
  // The next program finds the terminal cooked, its stderr, and the break
  // signal ignored until it takes the terminal itself.
  EXPECT_EQ(session.next_report(), "arrived icanon echo isig sigint-ignored stderr-tty");
  EXPECT_EQ(session.next_report(), "ready");
  EXPECT_EQ(session.output().find(alternate_screen_left), std::string::npos);
  session.signal(SIGINT);  // sent by kill, it still ends the program cleanly
  EXPECT_EQ(status_text(session.wait_exit()), killed(SIGINT));
  expect_modes_as_before(session);
  EXPECT_TRUE(ends_with(session.output(), cursor_shown_and_screen_left));
}

TEST(TerminalSession, CrashGivesTheTerminalBack) {
  PtySession session;
  expect_ready(session);
  session.type("s");
  // Killed by the fault, or ended by the address checker's report in a checked build.
  EXPECT_NE(session.wait_exit(), std::nullopt);
  expect_modes_as_before(session);
  EXPECT_NE(session.output().find(cursor_shown_and_screen_left), std::string::npos);
}

TEST(TerminalSession, StderrGoesNowhereWhileTheScreenIsShown) {
  PtySession session;
  expect_ready(session);
  session.type("e");
  EXPECT_EQ(session.next_report(), "key 101 0");
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
  EXPECT_EQ(session.output().find("NOISE"), std::string::npos);
}

TEST(TerminalSession, DiscardDropsTheKeysTypedAhead) {
  PtySession session;
  expect_ready(session);
  session.type("d123\x1b[A");  // arrive together, behind the d
  EXPECT_EQ(session.next_report(), "key 100 0");
  EXPECT_EQ(session.next_report(), "discarded");
  session.type("x");
  EXPECT_EQ(session.next_report(), "key 120 0");
  session.type("q");
  EXPECT_EQ(session.next_report(), "key 113 0");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
}

// A file next to the suite's programs that exec refuses, named for this test
// run alone.
class UnstartableProgram {
 public:
  UnstartableProgram()
      : name_("terminal-probe-unstartable-" + std::to_string(::getpid())),
        path_(std::filesystem::path(TERMINAL_PROBE).parent_path() / name_) {
    std::ofstream(path_) << "no program\n";
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
  }
  ~UnstartableProgram() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  UnstartableProgram(const UnstartableProgram&) = delete;
  UnstartableProgram& operator=(const UnstartableProgram&) = delete;
  std::string setting() const { return "TERMINAL_PROBE_UNSTARTABLE=" + name_; }

 private:
  std::string name_;
  std::filesystem::path path_;
};

TEST(TerminalSession, FailedHandOverTakesTheTerminalAgainAndRedraws) {
  const UnstartableProgram unstartable;
  PtySession::Options options;
  options.environment = {unstartable.setting()};
  PtySession session(options);
  expect_ready(session);
  const std::size_t before = session.output().size();
  session.type("f");
  EXPECT_EQ(session.next_report(), "key 102 0");
  EXPECT_EQ(session.next_report(), "failed");
  EXPECT_TRUE(session.wait_output("PROBE READY", before)) << testing::PrintToString(session.output().substr(before));
  const termios raw = session.modes();
  EXPECT_FALSE(raw.c_lflag & ICANON);
  EXPECT_FALSE(raw.c_lflag & ISIG);
  session.type(
      "\x03"
      "7");  // the break key is inert again
  EXPECT_EQ(session.next_report(), "key 55 0");
  session.type("e");  // and stderr silenced again
  EXPECT_EQ(session.next_report(), "key 101 0");
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
  expect_modes_as_before(session);
  EXPECT_EQ(session.output().find("NOISE"), std::string::npos);
}

// Stopped from outside and continued, a program may find its modes changed
// (a shell puts its own back): it takes the terminal again and redraws.
TEST(TerminalSession, ContinuedProgramTakesItsModesBack) {
  PtySession session;
  expect_ready(session);
  session.set_modes(session.initial_modes());
  const std::size_t before = session.output().size();
  session.signal(SIGCONT);
  session.type("x");
  EXPECT_EQ(session.next_report(), "key 120 0");
  EXPECT_FALSE(session.modes().c_lflag & (ICANON | ISIG));
  EXPECT_TRUE(session.wait_output("PROBE READY", before));
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
}

TEST(TerminalSession, LocaleWithoutUtf8StillDrawsTheCharacters) {
  PtySession::Options options;
  options.environment = {"LC_ALL=C", "LANG=C"};
  PtySession session(options);
  expect_ready(session);
  EXPECT_TRUE(session.wait_output("\xe2\x95\x94\xe2\x95\x90\xe2\x95\x90\xe2\x95\x97 \xcf\x80 \xe2\x88\x9a"));
  session.type("\xcf\x80");  // and takes typed UTF-8
  EXPECT_EQ(session.next_report(), "key 227 0");
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
}

struct Unavailable {
  const char* name;
  std::optional<std::string> term;
  bool without_terminal;
  const char* message;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Unavailable& c, std::ostream* out) { *out << c.name; }

class UnavailableTerminals : public testing::TestWithParam<Unavailable> {};

TEST_P(UnavailableTerminals, GiveAOneLineMessageAndTouchNothing) {
  PtySession::Options options;
  options.term = GetParam().term;
  options.without_terminal = GetParam().without_terminal;
  PtySession session(options);
  EXPECT_EQ(status_text(session.wait_exit()), exited(1));
  const std::string& out = session.output();
  EXPECT_NE(out.find(GetParam().message), std::string::npos) << testing::PrintToString(out);
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << testing::PrintToString(out);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << testing::PrintToString(out);
  expect_modes_as_before(session);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, UnavailableTerminals,
    testing::Values(Unavailable{"unknown_type", "no-such-terminal", false, "\"no-such-terminal\" is not known"},
                    Unavailable{"no_type", std::nullopt, false, "TERM is not set"},
                    Unavailable{"empty_type", "", false, "TERM is not set"},
                    Unavailable{"no_cursor_addressing", "dumb", false, "cannot show a full screen"},
                    Unavailable{"no_terminal", "xterm-256color", true, "must be started in a terminal"}),
    [](const auto& p) { return std::string(p.param.name); });

struct Type {
  const char* term;
  // the terminal's own cursor style where it has styles, the cursor shown,
  // then the alternate screen left (or the screen cleared)
  const char* last_bytes;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Type& c, std::ostream* out) { *out << c.term; }

class TerminalTypes : public testing::TestWithParam<Type> {};

TEST_P(TerminalTypes, ShowTheScreenAndGiveTheTerminalBack) {
  PtySession::Options options;
  options.term = GetParam().term;
  PtySession session(options);
  expect_ready(session);
  EXPECT_TRUE(session.wait_output("PROBE READY"));
  EXPECT_TRUE(session.wait_output("\xe2\x95\x94\xe2\x95\x90\xe2\x95\x90\xe2\x95\x97 \xcf\x80 \xe2\x88\x9a"));
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
  expect_modes_as_before(session);
  // Nothing comes after the bytes that give the terminal back.
  const std::string& out = session.output();
  EXPECT_TRUE(ends_with(out, GetParam().last_bytes))
      << testing::PrintToString(out.substr(out.size() > 60 ? out.size() - 60 : 0));
}

INSTANTIATE_TEST_SUITE_P(Types, TerminalTypes,
                         testing::Values(Type{"xterm-256color", "\x1b[2 q\x1b[?12l\x1b[?25h\x1b[?1049l\x1b[23;0;0t"},
                                         Type{"xterm", "\x1b[2 q\x1b[?12l\x1b[?25h\x1b[?1049l\x1b[23;0;0t"},
                                         Type{"screen", "\x1b[m\x0f\x1b[34h\x1b[?25h\x1b[?1049l"},
                                         Type{"tmux", "\x1b[2 q\x1b[34h\x1b[?25h\x1b[?1049l"},
                                         Type{"linux", "\x1b[?25h\x1b[?0c\x1b[H\x1b[J"}, Type{"vt100", "\x1b[H\x1b[J"},
                                         Type{"rxvt-unicode-256color", "\x1b[?12l\x1b[?25h\x1b[r\x1b[?1049l"}),
                         [](const auto& p) {
                           std::string name = p.param.term;
                           for (char& c : name) c = (c == '-' || c == '.') ? '_' : c;
                           return name;
                         });

struct Size {
  const char* name;
  unsigned short rows, cols;
  std::vector<std::string> shown;
  std::vector<std::string> not_shown;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Size& c, std::ostream* out) { *out << c.name; }

class TerminalSizes : public testing::TestWithParam<Size> {};

TEST_P(TerminalSizes, PlaceTheScreenOrAskForMoreRoom) {
  PtySession::Options options;
  options.rows = GetParam().rows;
  options.cols = GetParam().cols;
  PtySession session(options);
  expect_ready(session);
  for (const std::string& text : GetParam().shown) EXPECT_TRUE(session.wait_output(text)) << text;
  for (const std::string& text : GetParam().not_shown)
    EXPECT_EQ(session.output().find(text), std::string::npos) << text;
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TerminalSizes,
    testing::Values(Size{"exact", 25, 80, {"PROBE READY", "ROW-TWENTY-FOUR", "ROW-TWENTY-FIVE"}, {}},
                    Size{"larger", 40, 120, {"PROBE READY", "ROW-TWENTY-FOUR", "ROW-TWENTY-FIVE"}, {}},
                    Size{"one_row_short", 24, 80, {"PROBE READY", "ROW-TWENTY-FIVE"}, {"ROW-TWENTY-FOUR"}},
                    Size{"too_narrow", 25, 79, {"Please make this window at least 80 columns"}, {"PROBE READY"}},
                    Size{"too_low", 23, 100, {"Please make this window at least 80 columns"}, {"PROBE READY"}},
                    Size{"twenty_columns",
                         10,
                         20,
                         {"Please make this", "window at least 80", "columns wide and 24", "rows high."},
                         {"PROBE READY"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TerminalSession, ResizedLargeEnoughShowsTheScreen) {
  PtySession::Options options;
  options.rows = 20;
  options.cols = 60;
  PtySession session(options);
  expect_ready(session);
  ASSERT_TRUE(session.wait_output("Please make this window"));
  const std::size_t before = session.output().size();
  session.resize(30, 90);
  EXPECT_TRUE(session.wait_output("PROBE READY", before));
  EXPECT_TRUE(session.wait_output("ROW-TWENTY-FOUR", before));
  session.type("q");
  EXPECT_EQ(status_text(session.wait_exit()), exited(0));
}

}  // namespace
