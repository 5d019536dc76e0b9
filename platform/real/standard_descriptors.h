// Descriptors 0, 1 and 2 are stdin, stdout and stderr to every library: a
// program started with one of them closed would hand that number to the next
// thing it opens (a pipe, the terminal), and a write meant for stderr, or
// /dev/null put over stderr, would land there.
#pragma once

namespace platform {

// Opens /dev/null on any of descriptors 0, 1 and 2 that is closed. Called
// first thing in main, before anything else opens a descriptor.
void open_standard_descriptors();

}  // namespace platform
