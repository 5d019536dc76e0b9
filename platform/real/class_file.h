// The student's file in the class results directory, opened by a drill
// program before it reads any outside input.
//
// The drill programs are installed setgid to the group `quillon`, which
// alone may create and write files in the class directory (root:quillon,
// 3770; the teachers read through its ACL). At start-up a drill program
// uses that group for exactly one thing: opening <directory>/<uid> for
// appending, `uid` being the real user's number (getuid(), never a name
// given to the program), without following a link. It then gives the group
// up for good (real, effective and saved group all the real one, checked)
// and keeps only the descriptor, which is not passed on at exec. The file is
// used only when it is a regular file with one link, owned by the real user,
// in the directory's group. A process that holds the descriptor is made not
// dumpable (and one that ran setgid is not, by the kernel's rule), so the
// student can reach that descriptor neither through /proc nor ptrace.
//
// While the descriptor is held, no library in the process reads a file, a
// setting or code the student can name: the audio library runs only in the
// tone process, which holds none of the program's descriptors
// (audio/tone_process.h), and terminfo's library reads only the system's
// terminal database (terminal/system_terminfo.h).
//
// The configuration is read with the group already set aside, and only
// when it is root's and no one else may write it. Without a class set up,
// nothing is opened and the group is given up at once.
#pragma once

namespace platform {

struct ClassFileOpening {
  enum class State {
    none,        // no class set up: results go to the student's own file only
    opened,      // `fd` appends to the student's class file
    old_set_up,  // the directory is still set up the old way: not written
    refused,     // the directory or the file is not as set up: not written
  };
  State state = State::none;
  int fd = -1;  // owned by whoever takes it (see take_class_file)
};

// Opens the file and gives the group up; ends the program (exit status 1,
// one line on stderr) when the group cannot be given up. To be called once,
// first thing in main() after open_standard_descriptors(), so that the
// descriptor is never 0, 1 or 2. `config_file` is the suite's.
void open_class_file_at_start_up(const char* config_file);

// What the start-up opened, handed over once (to the results journal);
// later calls get State::none.
ClassFileOpening take_class_file();

// Whether the start-up opened a class file: from then on the process holds
// its descriptor, until it ends or hands over.
bool holds_class_file();

}  // namespace platform
