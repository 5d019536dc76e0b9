/*
 * Starts a fresh copy of one drill program per round, waits until its title screen is on the
 * emulated terminal and takes wall time, peak memory and processor time at that moment. After the
 * last round the samples become medians and a slowest time in the result table. A round that
 * misses the screen ends the whole measurement with one missing row, so no median rests on a
 * partial set of rounds.
 */
#include <cstdio>

#include "bench/driven_program.h"
#include "bench/measurements.h"
#include "bench/proc_stats.h"
#include "bench/statistics.h"
#include "bench/suite_screens.h"

namespace bench {

void measure_start_up(const Suite& suite, const Options& options, ResultTable& table) {
  const std::string label = "start-up to first title screen, median of " + std::to_string(options.start_ups);
  std::vector<double> times;
  std::vector<double> peaks;
  std::vector<double> processor;
  for (int i = 0; i < options.start_ups; ++i) {
    DrivenProgram p(suite.program("geometry-drills"), suite.environment(Suite::geometry_block()), terminal_rows,
                    terminal_cols);
    const auto shown =
        p.wait_for([](const TerminalScreen& s) { return title_screen_shown(s, "Circles"); }, std::chrono::seconds(3));
    if (!shown) {
      table.missing(label, "no title screen within 3 s", "");
      if (options.verbose) std::printf("start-up output: %s\n", escaped(p.take_output()).c_str());
      return;
    }
    times.push_back(Millis(*shown - p.child().started()).count());
    if (const auto kib = peak_resident_kib(p.child().pid())) peaks.push_back(static_cast<double>(*kib) / 1024.0);
    // A reading with negative scheduler_seconds is dropped like an absent one, so neither enters
    // the median.
    if (const auto cpu = cpu_times(p.child().pid()); cpu && cpu->scheduler_seconds >= 0) {
      processor.push_back(cpu->scheduler_seconds * 1000.0);
    }
  }
  table.info(label, median(times), "ms", 2);
  table.info("  slowest start-up", quantile(times, 1.0), "ms", 2);
  if (!processor.empty()) table.below("  processor time of the program until then", median(processor), 2.0, "ms", 2);
  if (!peaks.empty()) table.info("  peak resident memory at the title screen", median(peaks), "MiB", 2);
}

}  // namespace bench
