// The file -o names, on a server shared with students: a symbolic link
// another user left in a shared (sticky, world-writable) directory is never
// followed, whoever prints, and a replaced file keeps its owner, group and
// permissions or is left alone. The users are real ones: the test runs as
// root and starts each run of the program in a child process that has
// become the user; without root it is skipped.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "tests/handover/temp_dir.h"
#include "tests/results/unprivileged.h"

namespace {

namespace fs = std::filesystem;

// The system calls take owners as plain numbers, so these ids need no accounts on the machine.
constexpr uid_t root = 0;
constexpr uid_t ann = 64981;   // a student
constexpr uid_t tess = 64983;  // a teacher
constexpr gid_t users = 100;

struct FileState {
  bool exists = false;
  bool link = false;
  uid_t owner = 0;
  gid_t group = 0;
  unsigned mode = 0;
  std::string text;
  friend bool operator==(const FileState&, const FileState&) = default;
};

// Uses lstat, so a symbolic link is described itself and not what it points at. A missing file
// gives the default state, which differs from that of an existing one, so a file that vanishes
// shows up as a change.
FileState state_of(const fs::path& p) {
  FileState s;
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return s;
  s.exists = true;
  s.link = S_ISLNK(st.st_mode);
  s.owner = st.st_uid;
  s.group = st.st_gid;
  // Drops the file type and keeps the permissions with the setuid, setgid and sticky bits: 0100644
  // becomes 0644.
  s.mode = st.st_mode & 07777;
  if (S_ISREG(st.st_mode)) {
    std::ifstream in(p);
    s.text.assign(std::istreambuf_iterator<char>(in), {});
  }
  return s;
}

// The school: a system directory with a root file, a sticky world-writable
// directory (as /tmp), and the homes of a student and a teacher.
class School {
 public:
  // The student and the teacher must be able to pass through the top directory to reach anything
  // below it.
  School() {
    ::chmod(top().c_str(), 0755);
    // Parents come before their contents, because make_dir creates a single level and make_file
    // needs its directory to exist.
    make_dir("etc", root, root, 0755);
    make_file("etc/passwd", root, root, 0644);
    // The sticky bit lets everyone create files here, but only a file's owner, the directory's
    // owner or root may rename or remove it.
    make_dir("shared", root, root, 01777);
    make_dir("home", root, root, 0755);
    make_dir("home/ann", ann, users, 0700);
    make_dir("home/tess", tess, users, 0700);
    make_file("home/tess/.bashrc", tess, users, 0644);
  }
  const fs::path& top() const { return dir_.path(); }
  fs::path at(const std::string& name) const { return top() / name; }

  void make_dir(const std::string& name, uid_t owner, gid_t group, mode_t mode) const {
    // The umask may narrow the mode at creation, so it is set explicitly afterwards. It comes
    // after the change of owner, which can clear the setuid and setgid bits.
    fs::create_directory(at(name));
    ::chown(at(name).c_str(), owner, group);
    ::chmod(at(name).c_str(), mode);
  }
  void make_file(const std::string& name, uid_t owner, gid_t group, mode_t mode) const {
    // The text holds the file's own name, so overwritten contents differ from what was recorded
    // before.
    std::ofstream(at(name)) << "the old " << name << "\n";
    ::chown(at(name).c_str(), owner, group);
    ::chmod(at(name).c_str(), mode);
  }
  // A link as its owner would make it: owned by them.
  void make_link(const std::string& name, const std::string& to, uid_t owner) const {
    // The target is stored as given, so a relative one is resolved from the link's own directory.
    // The owner is set with lchown, as chown would follow the link and change the target's owner.
    fs::create_symlink(to, at(name));
    ::lchown(at(name).c_str(), owner, users);
  }

 private:
  TempDir dir_;
};

// The worksheet program run as `user` (root: as root), writing `output`.
testing_support::ChildRun print_as(uid_t user, const std::string& output, const fs::path& home) {
  // The function returns only on failure, because a successful execl replaces the process. Its
  // codes 255 and 127 are neither the 0 nor the 2 the tests expect, so a failed setup cannot pass
  // for a printed or a refused sheet.
  return testing_support::run_in_child([&](int out_fd) {
    if (user != root) {
      const gid_t groups[] = {users};
      // The order matters: groups first, user last, because a process that has given up root may
      // no longer change its groups. Setting the real, effective and saved ids together leaves no
      // way back to root.
      if (::setgroups(1, groups) != 0 || ::setresgid(users, users, users) != 0 || ::setresuid(user, user, user) != 0) {
        return 255;
      }
    }
    // Done after the change of user, so the directory is entered with that user's rights. The
    // umask set next is fixed so that the modes of new files do not depend on whoever starts the
    // test: 0666 less 022 is 0644.
    if (::chdir(home.c_str()) != 0) return 255;
    ::umask(022);
    ::dup2(out_fd, STDERR_FILENO);
    // Only the error stream reaches the caller, as run.out; input and normal output go to
    // /dev/null.
    const int null_fd = ::open("/dev/null", O_RDWR);
    ::dup2(null_fd, STDIN_FILENO);
    ::dup2(null_fd, STDOUT_FILENO);
    ::execl(WORKSHEET_PROGRAM, WORKSHEET_PROGRAM, "--module", "geometry", "--topic", "1", "--problems", "2", "-o",
            output.c_str(), static_cast<char*>(nullptr));
    return 127;
  });
}

bool skipped() { return ::geteuid() != 0; }

TEST(OutputAttack, AnotherUsersLinkIsRefusedAndWhatItPointsAtStaysAsItWas) {
  if (skipped()) GTEST_SKIP() << "the attacks need real users: run as root";
  struct Attack {
    const char* name;
    // Runs in the test's own root process; the student's ownership comes from the owner passed to
    // make_link or make_file.
    std::function<void(const School&)> plant;  // as ann, the student
    uid_t printer;
    std::string output;             // relative to the school
    // Lists the planted link as well as its target, so replacing the link counts as a change too.
    std::vector<std::string> kept;  // files that must stay as they were
    std::string message;            // after "cannot write OUTPUT: "
  };
  const std::string another = "the symbolic link ";
  const std::vector<Attack> attacks{
      {"a link to a root file, root prints",
       [](const School& s) { s.make_link("shared/sheet.pdf", s.at("etc/passwd"), ann); },
       root,
       "shared/sheet.pdf",
       {"etc/passwd", "shared/sheet.pdf"},
       "SHARED/sheet.pdf belongs to another user, so it is not followed"},
      {"a link to the teacher's .bashrc, the teacher prints",
       [](const School& s) { s.make_link("shared/sheet.pdf", s.at("home/tess/.bashrc"), ann); },
       tess,
       "shared/sheet.pdf",
       {"home/tess/.bashrc", "shared/sheet.pdf"},
       "SHARED/sheet.pdf belongs to another user, so it is not followed"},
      {"a link to a directory, root prints",
       [](const School& s) { s.make_link("shared/sheet.pdf", s.at("etc"), ann); },
       root,
       "shared/sheet.pdf",
       {"etc/passwd", "shared/sheet.pdf"},
       "SHARED/sheet.pdf belongs to another user, so it is not followed"},
      {"a link on the way, root prints",
       [](const School& s) { s.make_link("shared/sheets", s.at("etc"), ann); },
       root,
       "shared/sheets/passwd",
       {"etc/passwd", "shared/sheets"},
       "SHARED/sheets belongs to another user, so it is not followed"},
      {"root's own link to another user's link",
       [](const School& s) {
         // Two steps: root's link leads to step.pdf in the same directory, and that one, owned by
         // the student, leads to the root file. The expected message names step.pdf, so a first
         // link with an acceptable owner does not vouch for the next.
         s.make_link("shared/step.pdf", s.at("etc/passwd"), ann);
         s.make_link("shared/sheet.pdf", "step.pdf", root);
       },
       root,
       "shared/sheet.pdf",
       {"etc/passwd", "shared/sheet.pdf", "shared/step.pdf"},
       "SHARED/step.pdf belongs to another user, so it is not followed"},
      {"the student's own file, the teacher prints over it",
       [](const School& s) { s.make_file("shared/sheet.pdf", ann, users, 0666); },
       tess,
       "shared/sheet.pdf",
       {"shared/sheet.pdf"},
       "its owner and group cannot be kept by a new file in its place"},
  };
  for (const Attack& a : attacks) {
    School school;
    a.plant(school);
    // Recorded after the planting and before the run, in the order of kept, so that before[i]
    // belongs to kept[i].
    std::vector<FileState> before;
    for (const std::string& k : a.kept) before.push_back(state_of(school.at(k)));
    const std::string output = (school.top() / a.output).string();
    const testing_support::ChildRun run = print_as(a.printer, output, school.top());
    std::string message = a.message;
    // The school's path is known only at run time, so it replaces the six letters of the
    // placeholder. A message without the placeholder, as in the last case, is used unchanged.
    if (message.starts_with("SHARED")) message = another + (school.top() / "shared").string() + message.substr(6);
    EXPECT_EQ(run.status, 2) << a.name << ": " << run.out;
    // The whole message, its lines joined again.
    std::string joined;
    // Undoes the wrapping in two steps: line breaks are dropped, then each pair of spaces becomes
    // one. So "cannot", a break and an indented "  write" end up as "cannot write".
    for (const char c : run.out) {
      if (c == '\n') continue;
      joined += c;
    }
    std::string unwrapped;
    for (std::size_t i = 0; i < joined.size(); ++i) {
      // At the last character compare sees only one character, which cannot equal two spaces, so
      // the end needs no check of its own.
      if (joined.compare(i, 2, "  ") == 0) {
        unwrapped += ' ';
        ++i;
        continue;
      }
      unwrapped += joined[i];
    }
    EXPECT_EQ(unwrapped, "quillon-worksheet: cannot write " + output + ": " + message) << a.name;
    for (std::size_t i = 0; i < a.kept.size(); ++i) {
      EXPECT_EQ(state_of(school.at(a.kept[i])), before[i]) << a.name << ": " << a.kept[i] << " changed";
    }
    // A refused run must also leave no file with ".new." in its name, in any directory of the
    // school.
    for (const auto& e : fs::recursive_directory_iterator(school.top())) {
      EXPECT_EQ(e.path().filename().string().find(".new."), std::string::npos) << a.name << ": " << e.path();
    }
  }
}

TEST(OutputAttack, OwnLinksNewFilesAndReplacedFilesAreWritten) {
  if (skipped()) GTEST_SKIP() << "the owners need real users: run as root";
  struct Case {
    const char* name;
    std::function<void(const School&)> make;
    uid_t printer;
    std::string output;
    // Differs from output where a link leads elsewhere; the checks on contents, owner and mode are
    // made on this file.
    std::string written;  // the file that gets the PDF
    uid_t owner;
    gid_t group;
    unsigned mode;
  };
  const std::vector<Case> cases{
      {"the student's own link in her home, to a file yet to be made",
       [](const School& s) {
         // Only the directory is made, so the link points at nothing until the program creates
         // made.pdf through it.
         s.make_dir("home/ann/sheets", ann, users, 0755);
         s.make_link("home/ann/sheet.pdf", "sheets/made.pdf", ann);
       },
       ann, "home/ann/sheet.pdf", "home/ann/sheets/made.pdf", ann, users, 0644},
      {"a root link (as /lib's) on the way",
       [](const School& s) {
         // The link belongs to root and not to the student who prints, and is still followed.
         s.make_dir("home/ann/sheets", ann, users, 0755);
         s.make_link("ann-sheets", "home/ann/sheets", root);
       },
       ann, "ann-sheets/new.pdf", "home/ann/sheets/new.pdf", ann, users, 0644},
      {"a new file", [](const School&) {}, ann, "home/ann/new.pdf", "home/ann/new.pdf", ann, users, 0644},
      {"the student's file in the shared directory, root prints over it",
       [](const School& s) { s.make_file("shared/sheet.pdf", ann, users, 0640); }, root, "shared/sheet.pdf",
       "shared/sheet.pdf", ann, users, 0640},
      {"the teacher's own sheet, made read-only for others",
       [](const School& s) { s.make_file("home/tess/sheet.pdf", tess, users, 0600); }, tess, "home/tess/sheet.pdf",
       "home/tess/sheet.pdf", tess, users, 0600},
  };
  for (const Case& c : cases) {
    School school;
    c.make(school);
    const fs::path output = school.top() / c.output;
    const testing_support::ChildRun run = print_as(c.printer, output.string(), school.top());
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.out;
    const FileState written = state_of(school.at(c.written));
    // A missing file has an empty text, whose substr is empty too, so it fails the comparison
    // instead of throwing.
    EXPECT_EQ(written.text.substr(0, 5), "%PDF-") << c.name;
    EXPECT_FALSE(written.link) << c.name;
    // The owner is that of the replaced file, not of the printer: when root prints over the
    // student's 0640 file, it stays hers with mode 0640.
    EXPECT_EQ(written.owner, c.owner) << c.name;
    EXPECT_EQ(written.group, c.group) << c.name;
    EXPECT_EQ(written.mode, c.mode) << c.name;
    // Output through a link must reach the target and leave the link in place, not put a regular
    // file where the link was.
    if (c.written == "home/ann/sheets/made.pdf") {
      EXPECT_TRUE(fs::is_symlink(output)) << c.name << ": the link is gone";
    }
  }
}

// The student swaps a file of her own and a link to the root file, over
// and over, while root prints to the name: whatever the timing, the root
// file stays as it was.
TEST(OutputAttack, ASwapOfAFileAndALinkNeverReachesTheLinksTarget) {
  if (skipped()) GTEST_SKIP() << "the swap needs a real student: run as root";
  School school;
  // Recorded before the fork, while nobody else can touch the school.
  const FileState victim = state_of(school.at("etc/passwd"));
  const std::string shared = school.at("shared").string();
  // The pipe is the stop signal: closing the writing end here makes the child's read return 0. The
  // child closes its own copy of that end first, or the end of the pipe would never come.
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t swapper = ::fork();
  if (swapper == 0) {
    ::close(pipe_fds[1]);
    // The child leaves by _exit throughout, so it does not run the parent's exit handlers or the
    // destructor of its copy of school.
    if (::setresgid(users, users, users) != 0 || ::setresuid(ann, ann, ann) != 0) ::_exit(1);
    const std::string name = shared + "/sheet.pdf";
    const std::string file = shared + "/file.tmp";
    const std::string link = shared + "/link.tmp";
    const std::string target = school.at("etc/passwd").string();
    ::fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK);
    char stop = 0;
    // While the pipe is open and empty, the non-blocking read returns -1 and the loop goes on.
    // Each turn prepares the file and the link under names of their own and renames them over
    // sheet.pdf; rename replaces the name in one step, so after the first turn it is never absent.
    while (::read(pipe_fds[0], &stop, 1) != 0) {
      std::ofstream(file) << "ann's own\n";
      ::rename(file.c_str(), name.c_str());
      ::symlink(target.c_str(), link.c_str());
      ::rename(link.c_str(), name.c_str());
    }
    ::_exit(0);
  }
  ::close(pipe_fds[0]);
  int written = 0;
  int refused = 0;
  for (int i = 0; i < 40; ++i) {
    const testing_support::ChildRun run = print_as(root, shared + "/sheet.pdf", school.top());
    (run.status == 0 ? written : refused) += 1;
    // Timing decides between written and refused, so both are accepted; another status, such as
    // 255 from a failed setup, is not.
    EXPECT_TRUE(run.status == 0 || run.status == 2) << run.out;
  }
  ::close(pipe_fds[1]);
  int status = 0;
  ::waitpid(swapper, &status, 0);
  // Compared only after the swapper has ended, and on owner, group, mode and text together.
  EXPECT_EQ(state_of(school.at("etc/passwd")), victim) << written << " written, " << refused << " refused";
  // The split changes from run to run, so it is printed and not checked.
  std::cout << "[          ] " << written << " of 40 written to the student's file, " << refused << " refused\n";
}

}  // namespace
