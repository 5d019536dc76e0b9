/*
 * Measures one geometry-drills run, from its title screen to repeated trips through the main menu,
 * by typing keys into a pseudo-terminal and reading the drawn screen back. all() keeps a fixed
 * order, since a step starts from the screen the one before it left. The steps share p_, and empty
 * its byte log with take_output() so that a count starts at a known point. A screen that does not
 * come throws StepMissed, which measure_drill_run() turns into one failed row; rows added earlier
 * stay.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "bench/driven_program.h"
#include "bench/measurements.h"
#include "bench/proc_stats.h"
#include "bench/statistics.h"
#include "bench/suite_screens.h"

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr auto step_timeout = 3s;
// Output that stops for this long counts as a finished screen.
constexpr auto quiet_period = 100ms;
// Time given to a program to reach its wait for a key after its screen is shown.
constexpr auto settle = 20ms;
// The row label in idle_countdown() spells out 10 s, so the two have to change together.
constexpr auto idle_time = 10s;

const std::string enter = "\r";
const std::string escape = "\x1b";
const std::string f10 = "\x1b[21~";  // xterm's F10: a whole sequence, recognised at once
const std::string del = "\x1b[3~";

// A step of the run that did not come in time.
struct StepMissed {
  std::string why;
};

class Run {
 public:
  Run(const Suite& suite, const Options& options, ResultTable& table)
      : options_(options),
        table_(table),
        p_(suite.program("geometry-drills"), suite.environment(Suite::geometry_block()), terminal_rows, terminal_cols) {
  }

  // The order is part of the measurement. keystrokes() leaves the answer field blank for
  // next_problem(), which ends on a problem screen, where hand_overs() has to begin. memory()
  // reads the child's pid before the hand-overs, while geometry-drills has not yet given way to
  // the main menu.
  void all() {
    arrive();
    problem_screen();
    idle_countdown();
    keystrokes();
    memory();
    next_problem();
    hand_overs();
  }

 private:
  // Turns a missed deadline into StepMissed, so callers use the returned time without a check. It
  // is the arrival time of the output that completed the screen; a condition already true before
  // the key is sent would return at once and measure nothing.
  Clock::time_point wait(const std::function<bool(const TerminalScreen&)>& shown, const std::string& what,
                         std::chrono::milliseconds timeout = step_timeout) {
    const auto at = p_.wait_for(shown, timeout);
    if (!at) {
      if (options_.verbose) dump();
      throw StepMissed{"no " + what + (p_.child().closed() ? " (the program ended)" : " in time")};
    }
    return *at;
  }

  void dump() {
    std::printf("screen when the run stopped:\n");
    for (int r = 0; r < p_.screen().rows(); ++r) std::printf("%2d|%s|\n", r + 1, p_.screen().row_text(r).c_str());
  }

  static bool title(const TerminalScreen& s) { return title_screen_shown(s, "Circles"); }

  void arrive() {
    wait(title, "title screen");
    // The title can match before the rest of its screen has arrived. Waiting for quiet and
    // emptying the log keeps those last bytes out of the count in problem_screen().
    p_.wait_quiet(settle, step_timeout);
    p_.take_output();
  }

  void problem_screen() {
    const Clock::time_point sent = p_.send(enter);
    // Waits for quiet, not for a matching screen, because the byte count needs the whole screen.
    // The reply has to begin within quiet_period: silence from the start also ends the wait, and
    // the check below then fails.
    const DrivenProgram::Quiet q = p_.wait_quiet(quiet_period, step_timeout);
    const std::string bytes = p_.take_output();
    if (!choice_problem_shown(p_.screen())) {
      if (options_.verbose) dump();
      throw StepMissed{"no problem screen after Enter on the title screen"};
    }
    first_problem_bytes_ = bytes.size();
    // Taken up to the last output, so the 100 ms of silence that showed the screen was finished
    // are not in the figure.
    if (q.last_output) first_problem_ms_ = Millis(*q.last_output - sent).count();
    if (options_.verbose) std::printf("first problem screen bytes:\n%s\n\n", escaped(bytes).c_str());
  }

  void idle_countdown() {
    const pid_t pid = p_.child().pid();
    const auto before = cpu_times(pid);
    const Clock::time_point start = Clock::now();
    // The countdown's number after each piece of output, when it changed.
    std::vector<std::pair<double, int>> numbers;
    // Notes a number only when it differs from the last one noted: output showing 30, 30, 29
    // leaves two entries. The screen passed in already contains the chunk.
    const std::vector<Chunk> chunks = p_.collect(idle_time, [&](const Chunk& c, const TerminalScreen& s) {
      const std::optional<int> n = countdown_shown(s);
      if (n && (numbers.empty() || numbers.back().second != *n)) numbers.emplace_back(Millis(c.at - start).count(), *n);
    });
    const auto after = cpu_times(pid);
    const double seconds = Millis(Clock::now() - start).count() / 1000.0;
    const std::string bytes = p_.take_output();
    if (!before || !after) throw StepMissed{"cannot read /proc of the program"};
    if (!choice_problem_shown(p_.screen())) throw StepMissed{"the problem screen went away while idle"};

    const double percent = (after->stat_seconds - before->stat_seconds) / seconds * 100.0;
    table_.below("idle CPU at a running countdown (10 s, utime+stime)", percent, 0.2, "%", 3);
    // cpu_times() gives -1 when no thread's schedstat could be read; a difference with that marker
    // is not a time, so the row is left out.
    if (before->scheduler_seconds >= 0 && after->scheduler_seconds >= 0) {
      table_.info("  same, from the scheduler's time on a CPU",
                  (after->scheduler_seconds - before->scheduler_seconds) / seconds * 100.0, "%", 4);
    }
    table_.info("  wake-ups while idle",
                static_cast<double>(after->voluntary_switches - before->voluntary_switches) / seconds, "per s", 1);

    int skipped = 0;
    // 30 followed by 28 counts 30 - 28 - 1 = 1 skipped number. A countdown that starts over, say 1
    // then 30, gives -30, which max() turns into 0.
    for (std::size_t i = 1; i < numbers.size(); ++i)
      skipped += std::max(0, numbers[i - 1].second - numbers[i].second - 1);
    table_.info("  countdown numbers skipped while idle", skipped, "", 0);
    if (options_.verbose) {
      std::printf("countdown while idle (ms after the start of the wait: number shown):\n");
      for (const auto& [ms, n] : numbers) std::printf("  %8.1f: %d\n", ms, n);
    }

    std::vector<double> sizes;
    // One tick may arrive in several reads, so chunks at most 200 ms apart are added up.
    for (std::size_t n : bursts(chunks, 200ms)) sizes.push_back(static_cast<double>(n));
    if (sizes.empty()) {
      table_.missing("bytes for one countdown tick", "no output while idle", "< 40 bytes");
      return;
    }
    table_.below("bytes for one countdown tick (median of " + std::to_string(sizes.size()) + ")", median(sizes), 40,
                 "bytes", 0);
    if (options_.verbose) {
      // problem_screen() emptied the log before the idle wait, so the log begins with the first
      // burst.
      const std::size_t first = bursts(chunks, 200ms).front();
      std::printf("one countdown tick:\n%s\n\n", escaped(bytes.substr(0, first)).c_str());
    }
  }

  void keystrokes() {
    // The cell is looked up once and serves all rounds, because Del empties the field again after
    // each digit.
    const std::optional<Cell> field = answer_field(p_.screen());
    if (!field) throw StepMissed{"no answer field on the problem screen"};
    const Cell f = *field;
    std::vector<double> echo;
    std::vector<double> undo;
    std::size_t echo_bytes = 0;
    for (int i = 0; i < options_.keystrokes; ++i) {
      const char32_t digit = U'1' + static_cast<char32_t>(i % 4);
      Clock::time_point sent = p_.send(std::string(1, static_cast<char>(digit)));
      Clock::time_point shown =
          wait([&](const TerminalScreen& s) { return s.at(f.row, f.col) == digit; }, "echo of a digit", 1s);
      echo.push_back(Millis(shown - sent).count());
      // Taken before Del is sent, so that what Del draws is not counted as echo; the second
      // take_output() throws that part away.
      echo_bytes += p_.take_output().size();
      sent = p_.send(del);
      shown = wait([&](const TerminalScreen& s) { return s.at(f.row, f.col) == U' '; }, "blank after Del", 1s);
      undo.push_back(Millis(shown - sent).count());
      p_.take_output();
    }
    const std::string n = std::to_string(echo.size());
    table_.below("keystroke to echo, median of " + n + " digits", median(echo), 2.0, "ms", 3);
    table_.info("  keystroke to echo, 99th percentile", quantile(echo, 0.99), "ms", 3);
    table_.info("  Del to blank field, median", median(undo), "ms", 3);
    table_.info("  Del to blank field, 99th percentile", quantile(undo, 0.99), "ms", 3);
    table_.info("  bytes per echoed digit", static_cast<double>(echo_bytes) / static_cast<double>(echo.size()), "bytes",
                1);
  }

  void memory() {
    // VmHWM is a peak since the program started, so one reading here also covers the earlier
    // screens. The kernel counts in KiB: 6144 / 1024 shows as 6.00 MiB.
    const auto kib = peak_resident_kib(p_.child().pid());
    if (!kib) throw StepMissed{"cannot read VmHWM of the program"};
    table_.below("peak resident memory of geometry-drills (VmHWM)", static_cast<double>(*kib) / 1024.0, 8.0, "MiB", 2);
  }

  // An answer, its verdict and continue prompt, and Enter there: the screen
  // change a student sees most.
  void next_problem() {
    p_.send("1");
    p_.wait_quiet(settle, step_timeout);
    p_.send(enter);
    wait([](const TerminalScreen& s) { return s.contains("to continue") && s.contains("F4-Scores"); },
         "verdict and continue prompt after an answer");
    p_.wait_quiet(quiet_period, step_timeout);
    // Holds everything read since the last Del, the echo of the answer included. Emptying the log
    // here makes the next count start at Enter.
    const std::string verdict = p_.take_output();
    const Clock::time_point sent = p_.send(enter);
    const DrivenProgram::Quiet q = p_.wait_quiet(quiet_period, step_timeout);
    const std::string bytes = p_.take_output();
    if (!choice_problem_shown(p_.screen())) {
      if (options_.verbose) dump();
      throw StepMissed{"no problem screen after Enter on the continue prompt"};
    }
    table_.info("bytes for one problem screen (Enter on the continue prompt)", static_cast<double>(bytes.size()),
                "bytes", 0);
    if (q.last_output) table_.info("  Enter to problem screen drawn", Millis(*q.last_output - sent).count(), "ms", 2);
    table_.info("  first problem, from the title screen", static_cast<double>(first_problem_bytes_), "bytes", 0);
    if (first_problem_ms_) table_.info("  Enter on the title screen to problem drawn", *first_problem_ms_, "ms", 2);
    table_.info("  answer and Enter to verdict and continue prompt", static_cast<double>(verdict.size()), "bytes", 0);
    if (options_.verbose) std::printf("next problem screen bytes:\n%s\n\n", escaped(bytes).c_str());
  }

  // The round trip a student makes from a final score: F10 hands over to
  // the main menu (exit code 8), and 6 there starts the geometry program
  // again. F10 arrives as a whole key sequence, so no key-recognition wait
  // is counted. The trip through Esc on the topic menu is shown beside it: a
  // lone Esc is told from the start of a key's sequence by the silence after
  // it, and that wait is part of what a student feels.
  void hand_overs() {
    std::vector<double> whole;
    std::vector<double> to_menu;
    std::vector<double> to_module;
    std::vector<double> by_escape;
    for (int i = 0; i < options_.hand_overs; ++i) {
      // The settle pauses in this loop come before a clock is started, so they add nothing to the
      // figures.
      p_.wait_quiet(settle, step_timeout);
      p_.send(escape);
      wait(final_score_shown, "final score after Esc in the answer field");
      p_.wait_quiet(settle, step_timeout);
      const Clock::time_point key = p_.send(f10);
      const Clock::time_point menu = wait(main_menu_shown, "main menu after F10 on the final score");
      // Sent as soon as the menu matches, with no settle pause, because a pause would count in the
      // whole trip. With F10 at 0 ms, the menu at 9, the 6 sent at 9.1 and the title at 20, whole
      // gets 20, to_menu 9 and to_module 10.9.
      const Clock::time_point six = p_.send("6");
      const Clock::time_point back = wait(title, "geometry title screen after 6 on the main menu");
      whole.push_back(Millis(back - key).count());
      to_menu.push_back(Millis(menu - key).count());
      to_module.push_back(Millis(back - six).count());

      // Once more by Esc on the title screen and Esc on the topic menu.
      p_.wait_quiet(settle, step_timeout);
      p_.send(escape);
      wait(geometry_menu_shown, "topic menu after Esc on the title screen");
      p_.wait_quiet(settle, step_timeout);
      const Clock::time_point esc = p_.send(escape);
      wait(main_menu_shown, "main menu after Esc on the topic menu");
      p_.send("6");
      by_escape.push_back(Millis(wait(title, "geometry title screen after 6 on the main menu") - esc).count());

      // Into a problem again, for the next round.
      p_.wait_quiet(settle, step_timeout);
      p_.send(enter);
      // Restores the screen that the next round's first Esc expects; without it that Esc would
      // meet the title screen.
      wait(choice_problem_shown, "a problem after Enter on the title screen");
    }
    const std::string n = std::to_string(whole.size());
    table_.below("hand-over module -> quillon -> module, median of " + n, median(whole), 30.0, "ms", 2);
    table_.info("  F10 on the final score to main menu shown", median(to_menu), "ms", 2);
    table_.info("  key 6 on the main menu to title screen shown", median(to_module), "ms", 2);
    table_.info("  slowest hand-over", quantile(whole, 1.0), "ms", 2);
    table_.info("  the same trip by Esc on the topic menu (with the lone-Esc wait)", median(by_escape), "ms", 2);
  }

  const Options& options_;
  ResultTable& table_;
  std::size_t first_problem_bytes_ = 0;
  std::optional<double> first_problem_ms_;
  DrivenProgram p_;
};

}  // namespace

// Run is a temporary, so on StepMissed it is destroyed, and p_ with it, before the row is written.
// That row counts as failed and makes the bench exit with 1. Other exceptions pass through to
// main().
void measure_drill_run(const Suite& suite, const Options& options, ResultTable& table) {
  try {
    Run(suite, options, table).all();
  } catch (const StepMissed& missed) {
    table.missing("geometry-drills run stopped", missed.why, "");
  }
}

}  // namespace bench
