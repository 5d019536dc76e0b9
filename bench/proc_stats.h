// What the kernel tells about a running program: its processor time, its
// peak resident memory and how often it was woken.
#pragma once

#include <sys/types.h>

#include <optional>

namespace bench {

struct CpuTimes {
  double stat_seconds = 0;        // utime + stime of /proc/<pid>/stat, in clock ticks' resolution
  double scheduler_seconds = 0;   // time on a processor of all threads (schedstat), nanosecond resolution; -1 if absent
  long voluntary_switches = 0;    // the program went to sleep
  long involuntary_switches = 0;  // the program was preempted
};

std::optional<CpuTimes> cpu_times(pid_t pid);

// VmHWM of /proc/<pid>/status in kibibytes.
std::optional<long> peak_resident_kib(pid_t pid);

}  // namespace bench
