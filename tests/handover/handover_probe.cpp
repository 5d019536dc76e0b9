// Started by the hand-over tests in place of a suite program: reports what
// crossed the exec, one "key=value" line each.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

int main(int, char** argv) {
  std::string blocks;
  int block_count = 0;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // Walking environ reveals a duplicate entry, which getenv would hide by returning just one.
    // The 14 is the length of "QUILLON_BLOCK=".
    if (std::strncmp(*entry, "QUILLON_BLOCK=", 14) == 0) {
      ++block_count;
      blocks = *entry + 14;
    }
  }
  const char* mark = std::getenv("HANDOVER_TEST_MARK");
  const char* terminal = std::getenv("QUILLON_TERMINAL_HANDED_OVER");

  std::string fds;
  if (DIR* listing = opendir("/proc/self/fd")) {
    const int own = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
      const int fd = std::atoi(entry->d_name);
      // Listing the directory opens a descriptor of its own, so that one is left out along with
      // "." and ".." and the standard three. What remains was inherited through the exec.
      if (entry->d_name[0] == '.' || fd <= 2 || fd == own) continue;
      fds += fds.empty() ? "" : " ";
      fds += entry->d_name;
    }
    closedir(listing);
  } else {
    fds = "unreadable";
  }

  // The tests compare or search this text literally, so the order of the keys matters.
  std::printf("argv0=%s\nblock=%s\nblocks=%d\nmark=%s\nterminal=%s\nfds=%s\n", argv[0], blocks.c_str(), block_count,
              mark ? mark : "(none)", terminal ? terminal : "(none)", fds.c_str());
  return 0;
}
