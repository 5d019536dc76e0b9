/*
 * Reads a process's processor time, context switches and peak memory from the text files under
 * /proc. A stat or status file that cannot be opened, as when the process has gone, gives an empty
 * result instead of an exception.
 */
#include "bench/proc_stats.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

namespace {

std::optional<std::string> file_text(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<long> status_field(pid_t pid, const std::string& name) {
  const auto text = file_text("/proc/" + std::to_string(pid) + "/status");
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    // The name must begin the line, so a search for voluntary_ctxt_switches passes over
    // nonvoluntary_ctxt_switches. stol() skips the blanks before the number and stops at the unit.
    if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
  }
  return std::nullopt;
}

}  // namespace

std::optional<CpuTimes> cpu_times(pid_t pid) {
  const std::string dir = "/proc/" + std::to_string(pid);
  const auto stat = file_text(dir + "/stat");
  if (!stat) return std::nullopt;
  // The command name in parentheses may hold blanks: count fields after the last ')'.
  const std::size_t close = stat->rfind(')');
  if (close == std::string::npos) return std::nullopt;
  // Skips the parenthesis and the blank after it: from "12 (a b) S 1" the stream starts at S,
  // which is field 3.
  std::istringstream fields(stat->substr(close + 2));
  std::string field;
  unsigned long long utime = 0;
  unsigned long long stime = 0;
  // Fields from 3 (state) on; utime is field 14, stime field 15.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  CpuTimes times;
  // Clock ticks to seconds: at 100 ticks per second, 250 ticks are 2.5 s.
  times.stat_seconds = static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  times.scheduler_seconds = -1;
  // Every thread's own account: the tone worker's time counts as well.
  std::error_code error;
  // With the error code, a task directory that cannot be opened yields no entries, and the -1
  // stays. A thread whose file is gone by now is skipped.
  for (const auto& task : std::filesystem::directory_iterator(dir + "/task", error)) {
    const auto sched = file_text(task.path().string() + "/schedstat");
    if (!sched) continue;
    std::istringstream in(*sched);
    unsigned long long on_cpu_ns = 0;
    if (!(in >> on_cpu_ns)) continue;
    if (times.scheduler_seconds < 0) times.scheduler_seconds = 0;
    times.scheduler_seconds += static_cast<double>(on_cpu_ns) / 1e9;
  }
  times.voluntary_switches = status_field(pid, "voluntary_ctxt_switches").value_or(0);
  times.involuntary_switches = status_field(pid, "nonvoluntary_ctxt_switches").value_or(0);
  return times;
}

std::optional<long> peak_resident_kib(pid_t pid) { return status_field(pid, "VmHWM"); }

}  // namespace bench
