// quillon-bench: drives the built programs of the suite through pseudo-
// terminals and prints one table of speed, processor and memory figures
// against their targets. Exits 0 when every target is met, 1 otherwise.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "bench/measurements.h"
#include "bench/result_table.h"
#include "bench/suite_setup.h"
#include "tests/pty/pty_process.h"

namespace {

// A run that overstays its time is ended: no benchmark may hang.
constexpr unsigned watchdog_seconds = 60;

void overstayed(int) {
  pty::kill_all();
  const char message[] = "quillon-bench: the run took too long and was stopped\n";
  [[maybe_unused]] const ssize_t n = ::write(2, message, sizeof message - 1);
  ::_exit(3);
}

void usage() {
  std::fprintf(
      stderr,
      "usage: quillon-bench [--verbose] [--bin-dir DIR]\n"
      "  --verbose      also show the bytes behind the byte counts\n"
      "  --bin-dir DIR  where geometry-drills, quillon and quillon-bench-floor are (default: next to quillon-bench)\n");
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options options;
  std::string bin_dir = bench::own_directory();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--verbose") == 0) {
      options.verbose = true;
    } else if (std::strcmp(argv[i], "--bin-dir") == 0 && i + 1 < argc) {
      bin_dir = argv[++i];
    } else {
      usage();
      return 2;
    }
  }
  for (const char* name : {"geometry-drills", "quillon", "quillon-bench-floor"}) {
    if (!std::filesystem::exists(bin_dir + "/" + name)) {
      std::fprintf(stderr, "quillon-bench: %s/%s not found; build it first\n", bin_dir.c_str(), name);
      return 2;
    }
  }

  ::signal(SIGALRM, overstayed);
  ::signal(SIGPIPE, SIG_IGN);
  ::alarm(watchdog_seconds);

  bench::ResultTable table;
  try {
    const bench::Suite suite(bin_dir);
    bench::measure_start_up(suite, options, table);
    bench::measure_student_path(suite, options, table);
    bench::measure_drill_run(suite, options, table);
    bench::measure_report(suite, options, table);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillon-bench: %s\n", e.what());
    table.print();
    return 1;
  }
  std::fflush(stdout);
  table.print();
  return table.all_passed() ? 0 : 1;
}
