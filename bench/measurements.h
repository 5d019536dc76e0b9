// The measurements of the run, each adding its lines to the table. A step
// that does not come (a screen not shown in time) ends its measurement with
// "n/a" lines and the reason; nothing waits without a deadline.
#pragma once

#include "bench/result_table.h"
#include "bench/suite_setup.h"

namespace bench {

struct Options {
  bool verbose = false;  // also show the bytes behind the byte counts
  int start_ups = 10;
  int hand_overs = 10;
  int keystrokes = 200;
};

// Spawn to the first complete title screen of geometry-drills.
void measure_start_up(const Suite& suite, const Options& options, ResultTable& table);

// The way a student takes from the shell: quillon --module geometry-drills
// --topic 2 until the topic's title screen, beside the floor of any
// one-screen program; and the main menu program's processor time until its
// menu.
void measure_student_path(const Suite& suite, const Options& options, ResultTable& table);

// One run of geometry-drills: the problem screen, the idle countdown (processor
// time and bytes per tick), keystroke echo, peak memory, then the hand-overs
// to the main menu program and back.
void measure_drill_run(const Suite& suite, const Options& options, ResultTable& table);

// quillon --report over a downloaded CSV of 2 000 students: its time and
// peak memory.
void measure_report(const Suite& suite, const Options& options, ResultTable& table);

}  // namespace bench
