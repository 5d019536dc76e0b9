// The teacher's report of a large school: 2 000 students, each with three
// visits to eight topics of three weeks (48 000 results in one downloaded
// CSV file), made by `quillon --report`. Its time and the program's peak
// memory, against 5 s and 200 MB.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/measurements.h"

namespace bench {

namespace {

// The row label spells this number out, and 2000 students x 8 topics x 3 visits make its 48 000
// results, so both change together.
constexpr int students = 2000;

void write_class(const std::string& file) {
  std::ofstream out(file);
  out << "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit\n";
  const char* const programs[] = {"intro-drills", "linear-drills", "geometry-drills", "fraction-drills"};
  for (int s = 0; s < students; ++s) {
    for (int t = 0; t < 8; ++t) {
      for (int visit = 0; visit < 3; ++visit) {
        // The remainder keeps this within 0 to 10 of the 10 answered: s = 1, t = 2, visit = 1
        // gives (1 + 6 + 5) % 11 = 1, written as 10 percent.
        const int correct = (s + t * 3 + visit * 5) % 11;
        const int day = (t % 7) + 1 + visit * 7;
        out << "2026-12-" << (day < 10 ? "0" : "") << day << "T09:" << 10 + visit << ":00Z,student" << s << ','
            << programs[t % 4] << ',' << t / 4 + 1 << ",Topic " << t / 4 + 1 << ",10," << correct << ',' << correct * 10
            << ",300,0\n";
      }
    }
  }
}

}  // namespace

void measure_report(const Suite& suite, const Options&, ResultTable& table) {
  const std::string label = "report of 2000 students (48 000 results)";
  char pattern[] = "/tmp/quillon-bench-report-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    table.missing(label, "no temporary directory", "< 5 s");
    return;
  }
  const std::string dir = pattern;
  write_class(dir + "/class.csv");
  const std::string program = suite.program("quillon");
  const std::string pdf = dir + "/report.pdf";
  const std::string csv = dir + "/class.csv";
  // Taken after write_class has returned and its stream has closed the file, so the time covers
  // fork, exec and the program's run to its exit, but not the making of the CSV.
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl(program.c_str(), "quillon", "--report", pdf.c_str(), "--from", csv.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  // wait4 also fills in the resource usage of this one child. After a failed fork child is -1 and
  // the wait is skipped.
  const bool waited = child > 0 && ::wait4(child, &status, 0, &usage) == child;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::error_code error;
  const auto pages_bytes = std::filesystem::file_size(pdf, error);
  // Removed before the outcome is judged, so that the failure return leaves no files behind; the
  // PDF's size has to be read before this.
  std::filesystem::remove_all(dir, error);
  // A failed exec ends up here too, through the child's exit status 127.
  if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    table.missing(label, "quillon --report failed", "< 5 s");
    return;
  }
  table.below(label, seconds, 5.0, "s", 2);
  // Linux gives ru_maxrss in kibibytes, hence the single division by 1024.
  table.below("  its peak memory", static_cast<double>(usage.ru_maxrss) / 1024.0, 200, "MB", 1);
  table.info("  its PDF", static_cast<double>(pages_bytes) / (1024.0 * 1024.0), "MB", 1);
}

}  // namespace bench
