/*
 * Compares the time from spawning quillon to a drill topic's title screen with that of a minimal
 * full-screen program, started once and started twice. Each round runs the programs one after
 * another on fresh pseudo-terminals, waits for a recognisable screen and then reads the processor
 * time while the process can still be looked up by its pid. The samples gather in one vector per
 * figure and become table rows only after the last round. A screen that misses its deadline ends
 * the whole measurement with a single "n/a" row, and the samples taken so far are dropped.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "bench/driven_program.h"
#include "bench/measurements.h"
#include "bench/proc_stats.h"
#include "bench/statistics.h"
#include "bench/suite_screens.h"

namespace bench {

namespace {

// Applies to each wait separately, not to a round. The "within 3 s" texts in the rows below repeat
// the number and have to follow it.
constexpr auto screen_deadline = std::chrono::seconds(3);
// The path's target: within this many times the floor of two starts.
constexpr double path_over_two_starts = 2.0;

// The floor program draws "Esc-Quit" in its last row, so asking for both texts keeps a partly read
// screen from counting as shown.
bool floor_shown(const TerminalScreen& s) { return s.contains("quillon-bench floor") && s.contains("Esc-Quit"); }

// Processor time of the process so far (every thread), in milliseconds.
std::optional<double> processor_ms(pid_t pid) {
  const auto cpu = cpu_times(pid);
  // A missing scheduler figure is reported as -1. It yields no sample rather than a zero or
  // negative one, which would pull the median down.
  if (!cpu || cpu->scheduler_seconds < 0) return std::nullopt;
  return cpu->scheduler_seconds * 1000.0;
}

}  // namespace

void measure_student_path(const Suite& suite, const Options& options, ResultTable& table) {
  const std::string n = std::to_string(options.start_ups);
  const std::string path_label = "quillon --module geometry-drills --topic 2 to its title screen, median of " + n;
  const std::string floor_label = "  the floor: raw terminal, one screen drawn, median of " + n;
  const std::string two_starts_label = "  the floor of two starts: the floor after an exec of itself, median of " + n;
  const std::vector<std::string> arguments = {"--module", "geometry-drills", "--topic", "2"};
  std::vector<double> path_times;
  std::vector<double> path_processor;
  std::vector<double> floor_times;
  std::vector<double> floor_processor;
  std::vector<double> two_start_times;
  std::vector<double> two_start_processor;
  std::vector<double> menu_processor;
  // Taken in turns, so that whatever else the machine does falls on both alike.
  for (int i = 0; i < options.start_ups; ++i) {
    {
      // The block ends this object's life before the next program starts, so the four terminals of
      // a round are never open together.
      DrivenProgram p(suite.program("quillon"), suite.environment(), terminal_rows, terminal_cols, arguments);
      const auto shown =
          p.wait_for([](const TerminalScreen& s) { return title_screen_shown(s, "Triangles"); }, screen_deadline);
      if (!shown) {
        table.missing(path_label, "no title screen within 3 s", "");
        if (options.verbose) std::printf("path output: %s\n", escaped(p.take_output()).c_str());
        return;
      }
      // wait_for returns when the decisive output arrived, so the time spent recognising the
      // screen is not counted.
      path_times.push_back(Millis(*shown - p.child().started()).count());
      // An exec keeps the pid, so this one reading covers the main menu program as well as the
      // drill program that took its place.
      if (const auto ms = processor_ms(p.child().pid())) path_processor.push_back(*ms);
    }
    {
      DrivenProgram p(suite.program("quillon-bench-floor"), suite.environment(), terminal_rows, terminal_cols);
      const auto shown = p.wait_for(floor_shown, screen_deadline);
      if (!shown) {
        table.missing(floor_label, "no screen within 3 s", "");
        return;
      }
      floor_times.push_back(Millis(*shown - p.child().started()).count());
      if (const auto ms = processor_ms(p.child().pid())) floor_processor.push_back(*ms);
    }
    {
      // The start time is that of the first spawn, so the sample holds both starts: the program's
      // own and the one after its exec.
      DrivenProgram p(suite.program("quillon-bench-floor"), suite.environment(), terminal_rows, terminal_cols,
                      {"--exec-first"});
      const auto shown = p.wait_for(floor_shown, screen_deadline);
      if (!shown) {
        table.missing(two_starts_label, "no screen within 3 s", "");
        return;
      }
      two_start_times.push_back(Millis(*shown - p.child().started()).count());
      if (const auto ms = processor_ms(p.child().pid())) two_start_processor.push_back(*ms);
    }
    {
      DrivenProgram p(suite.program("quillon"), suite.environment(), terminal_rows, terminal_cols);
      if (!p.wait_for(main_menu_shown, screen_deadline)) {
        table.missing("processor time of quillon until its menu", "no main menu within 3 s", "< 2.00 ms");
        return;
      }
      // Only processor time is kept here; how long the menu took to appear matters just for the
      // deadline.
      if (const auto ms = processor_ms(p.child().pid())) menu_processor.push_back(*ms);
    }
  }
  // The path is two program starts, the main menu program and the drill
  // program it execs: it is set against the floor of two starts, so that
  // the line passes or fails on what the suite's programs do on top of
  // starting, whatever the machine's load.
  const double floor = median(floor_times);
  const double two_starts = median(two_start_times);
  // The bound moves with the machine: if two starts have a median of 4 ms, the path may take up to
  // 8 ms.
  table.below(path_label, median(path_times), path_over_two_starts * two_starts, "ms", 2);
  table.info(two_starts_label, two_starts, "ms", 2);
  table.info(floor_label, floor, "ms", 2);
  table.info("  the path over the floor", median(path_times) / floor, "times", 2);
  // The 1.0 quantile is the largest sample. The median of ten lies halfway between the fifth and
  // the sixth.
  table.info("  slowest of the path", quantile(path_times, 1.0), "ms", 2);
  // Stays empty when the kernel gives no scheduler times; the row is then left out, since the
  // median of no samples would show as 0.
  if (!path_processor.empty()) {
    table.info("  processor time of both programs until then", median(path_processor), "ms", 2);
  }
  if (!floor_processor.empty())
    table.info("  processor time of the floor until then", median(floor_processor), "ms", 2);
  if (!two_start_processor.empty()) {
    table.info("  processor time of the floor of two starts", median(two_start_processor), "ms", 2);
  }
  if (!menu_processor.empty()) {
    table.below("processor time of quillon until its menu, median", median(menu_processor), 2.0, "ms", 2);
  }
}

}  // namespace bench
