// Only the standard input, output and error cross into the next program:
// whatever else this program holds open (the terminal, the audio device, a
// directory) is closed by the exec.
#pragma once

namespace platform {

// Marks every descriptor above 2 close-on-exec: with close_range where the
// kernel has it, else one descriptor at a time.
void mark_descriptors_close_on_exec();

// The one-at-a-time way: every descriptor listed in /proc/self/fd, or, with
// no /proc, every number below the descriptor limit.
void mark_listed_descriptors_close_on_exec();

}  // namespace platform
