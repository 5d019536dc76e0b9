// A drill program's start-up without its terminal, for the class record's
// tests: it opens the class file exactly as every drill program does, then
//   record TOPIC  records one result (exit 0 kept, 1 lost);
//   hold          prints its process and descriptor numbers and waits for
//                 the end of its input, so that a test can reach for them;
//   groups        prints its real, effective and saved group.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/real/class_file.h"
#include "platform/real/file_results_journal.h"
#include "platform/real/standard_descriptors.h"
#include "platform/results_file.h"

int main(int argc, char** argv) {
  platform::open_standard_descriptors();
  platform::open_class_file_at_start_up(platform::suite_config_file);
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "record" && argc > 2) {
    platform::FileResultsJournal journal = platform::FileResultsJournal::for_user("geometry-drills");
    journal.record({.topic_number = 1, .topic = argv[2], .answered = 10, .correct = 8, .percent = 80, .seconds = 95});
    return journal.lost() ? 1 : 0;
  }
  if (command == "hold") {
    const platform::ClassFileOpening opening = platform::take_class_file();
    std::printf("%d %d\n", static_cast<int>(::getpid()), opening.fd);
    std::fflush(stdout);
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
  }
  if (command == "groups") {
    gid_t r = 0, e = 0, s = 0;
    ::getresgid(&r, &e, &s);
    std::printf("%u %u %u\n", r, e, s);
    return 0;
  }
  return 2;
}
