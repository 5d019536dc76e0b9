// The class record among real users: students ann and ben, teacher tess and
// ned, who teaches nothing, on a server of the test's own (a private mount
// namespace, see class_namespace.h). The attacks a student can make on a
// classmate's record and on their own all fail, and the classmate's next
// result is still recorded; a drill program uses its group for one open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/results_text.h"
#include "tests/results/class_namespace.h"
#include "tests/support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ClassNamespace;
using testing_support::ClassUser;

using testing_support::text_of;

struct ClassRecord : ::testing::Test {
  static inline std::string skipped;
  static void SetUpTestSuite() { skipped = ClassNamespace::enter(); }
  static void TearDownTestSuite() {
    if (skipped.empty()) ClassNamespace::leave();
  }

  fs::path class_dir;
  fs::path probe;
  std::string quillon;  // the main menu program, in a directory of its own

  void SetUp() override {
    if (!skipped.empty()) GTEST_SKIP() << skipped;
    class_dir = ClassNamespace::root() / "class";
    fs::remove_all(class_dir);
    quillon = ClassNamespace::install(QUILLON, std::nullopt).string();
    ClassNamespace::install(CLASS_SET_UP, std::nullopt);  // which quillon --set-up-class starts
    const ClassNamespace::Run set_up = set_up_class();
    ASSERT_EQ(set_up.status, 0) << set_up.out;
    probe = ClassNamespace::install(CLASS_PROBE, ClassNamespace::quillon_gid);
    for (const ClassUser* u : {&ClassNamespace::ann, &ClassNamespace::ben})
      fs::remove_all(ClassNamespace::home(*u) / "data");
  }
  ClassNamespace::Run set_up_class() const {
    return ClassNamespace::run_as_root({quillon, "--set-up-class", class_dir.string(), "--teachers", "teachers"});
  }
  // What the set-up said it changed, without its notes on the programs.
  static std::string changes(const ClassNamespace::Run& run) {
    std::istringstream lines(run.out);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("note: ")) kept += line + "\n";
    }
    return kept;
  }
  ClassNamespace::Run all(const ClassUser& u, bool csv) const {
    std::vector<std::string> argv{quillon, "--results", "--all"};
    if (csv) argv.push_back("--csv");
    return ClassNamespace::run(u, argv);
  }
  static void set_up_directory(const fs::path& dir, gid_t group, mode_t mode) {
    ASSERT_EQ(::chown(dir.c_str(), 0, group), 0);
    ASSERT_EQ(::chmod(dir.c_str(), mode), 0);
  }
  fs::path file_of(const ClassUser& u) const { return class_dir / std::to_string(u.uid); }
  int record(const ClassUser& u, const std::string& topic) {
    return ClassNamespace::run(u, {probe.string(), "record", topic}).status;
  }
  std::vector<std::string> topics_in(const fs::path& file) const {
    std::vector<std::string> topics;
    for (const platform::ResultRecord& r : platform::parse_results(text_of(file)).records) topics.push_back(r.topic);
    return topics;
  }
};

TEST_F(ClassRecord, AStudentCanNeitherPlantLinkFillNorTouchAnyFileInTheClassDirectory) {
  // Gives ann a class file while ben has none yet, so the two targets below cover both an existing
  // name and one still free.
  ASSERT_EQ(record(ClassNamespace::ann, "Before"), 0);
  const fs::path anns = file_of(ClassNamespace::ann);
  const fs::path bens_first = file_of(ClassNamespace::ben);  // before ben's first result
  const fs::path todo = ClassNamespace::home(ClassNamespace::ben) / "todo.txt";
  std::ofstream(todo) << "todo\n";
  ::chown(todo.c_str(), ClassNamespace::ben.uid, ClassNamespace::users_gid);
  const fs::path* const targets[] = {&anns, &bens_first};

  // ann attacks ben's record and her own, every way there is.
  const ClassNamespace::Run attacks = ClassNamespace::as(ClassNamespace::ann, [&](int out_fd) {
    std::string failed;
    // Success is a failure here, and so is an error for another reason. EEXIST or ENOENT would
    // mean that ann got far enough into the directory to learn whether the name exists, so only
    // EACCES and EPERM count. Findings are collected as text because a gtest expectation in the
    // child would not reach the parent's results.
    const auto expect_denied = [&](const char* what, int result) {
      if (result >= 0 || (errno != EACCES && errno != EPERM)) failed += std::string(what) + "\n";
    };
    for (const fs::path* target : targets) {
      const char* t = target->c_str();
      expect_denied("plant a file", ::open(t, O_WRONLY | O_CREAT | O_EXCL, 0600));
      expect_denied("write", ::open(t, O_WRONLY | O_APPEND));
      expect_denied("truncate", ::truncate(t, 0));
      expect_denied("symbolic link", ::symlink("/tmp", t));
      expect_denied("hard link", ::link(todo.c_str(), t));
      expect_denied("rename", ::rename(t, (class_dir / "x").c_str()));
      expect_denied("remove", ::unlink(t));
      expect_denied("chmod", ::chmod(t, 0666));
    }
    expect_denied("list", ::open(class_dir.c_str(), O_RDONLY | O_DIRECTORY));
    // Even her own class file is out of her direct reach: she owns it, but may not search the
    // directory that holds it.
    expect_denied("read", ::open(anns.c_str(), O_RDONLY));
    // Counted rather than passed to expect_denied, so that an open directory gives one line in the
    // report instead of ten thousand.
    int planted = 0;
    for (int i = 0; i < 10000; ++i) {
      const int fd = ::open((class_dir / ("p" + std::to_string(i))).c_str(), O_WRONLY | O_CREAT, 0600);
      if (fd >= 0) ++planted;
    }
    if (planted != 0) failed += std::to_string(planted) + " of 10000 planted\n";
    // Status 0 says only that the report was delivered. Writing an empty report returns 0, which
    // counts as delivered too, so the test checks the status and the text separately.
    return ::write(out_fd, failed.data(), failed.size()) >= 0 ? 0 : 1;
  });
  EXPECT_EQ(attacks.status, 0);
  EXPECT_EQ(attacks.out, "") << "what ann could do";

  // Recording for ben comes after the attempts on purpose: anything left under his number would
  // stand in the way of his first result.
  EXPECT_EQ(record(ClassNamespace::ben, "Ben's first"), 0) << "ben's next result is recorded";
  EXPECT_EQ(record(ClassNamespace::ann, "After"), 0);
  EXPECT_EQ(topics_in(file_of(ClassNamespace::ben)), std::vector<std::string>{"Ben's first"});
  EXPECT_EQ(topics_in(anns), (std::vector<std::string>{"Before", "After"}));
  EXPECT_EQ(text_of(todo), "todo\n");
  // Directory order is unspecified, hence the sort. The exact list also rules out leftovers under
  // other names, such as "x" from the rename or "p0" from the loop.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(class_dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"64981", "64982"}));

  struct stat info {};
  ASSERT_EQ(::stat(anns.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, ClassNamespace::ann.uid);
  EXPECT_EQ(info.st_gid, ClassNamespace::quillon_gid);
  // 0640 lets the owner write and the group read. On a file with an ACL the group bits show the
  // mask, so the read bit here is also what lets a teachers' entry take effect.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(topics_in(ClassNamespace::home(ClassNamespace::ann) / "data" / "quillon" / "results"),
            (std::vector<std::string>{"Before", "After"}))
      << "the student's own file has every result too";
}

TEST_F(ClassRecord, AFileUnderTheStudentsNumberIsUsedOnlyWhenItIsTheirsAlone) {
  // What root (or a mistaken set-up) may have left in a student's place.
  const fs::path anns = file_of(ClassNamespace::ann);
  const fs::path elsewhere = ClassNamespace::root() / "elsewhere";
  const struct {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"a symbolic link", [&] { fs::create_symlink(elsewhere, anns); }},
      {"a hard link to a file of hers",
       [&] {
         ::chown(elsewhere.c_str(), ClassNamespace::ann.uid, ClassNamespace::quillon_gid);
         fs::create_hard_link(elsewhere, anns);
       }},
      {"ben's file",
       [&] {
         std::ofstream(anns) << "";
         ::chown(anns.c_str(), ClassNamespace::ben.uid, ClassNamespace::quillon_gid);
         ::chmod(anns.c_str(), 0666);
       }},
      {"her file in another group",
       [&] {
         std::ofstream(anns) << "";
         ::chown(anns.c_str(), ClassNamespace::ann.uid, ClassNamespace::users_gid);
       }},
      {"a directory", [&] { fs::create_directory(anns); }},
      {"a FIFO", [&] { ::mkfifo(anns.c_str(), 0666); }},
  };
  for (const auto& c : cases) {
    std::ofstream(elsewhere, std::ios::trunc) << "kept\n";
    ::chmod(elsewhere.c_str(), 0666);
    fs::remove_all(anns);
    c.plant();
    const std::string planted = fs::is_regular_file(anns) ? text_of(anns) : "";
    EXPECT_EQ(record(ClassNamespace::ann, "Circles"), 1) << c.what << ": the class copy is lost";
    EXPECT_EQ(text_of(elsewhere), "kept\n") << c.what;
    EXPECT_EQ(fs::is_regular_file(anns) ? text_of(anns) : "", planted) << c.what;
  }
  fs::remove_all(anns);
  EXPECT_EQ(record(ClassNamespace::ann, "Circles"), 0) << "her own file, made by her program";
}

TEST_F(ClassRecord, TheGroupIsGivenUpAtStartUpWhateverTheSetUp) {
  // The probe prints its real, effective and saved group, so the expected line is "100 100 100". A
  // setgid program starts with 64990 as the last two, and a saved group left at 64990 would let it
  // take the group back later.
  const std::string dropped = std::to_string(ClassNamespace::users_gid);
  const std::string groups = dropped + " " + dropped + " " + dropped + "\n";
  const struct {
    const char* what;
    std::string config;
    mode_t mode;
  } cases[] = {
      {"a class", "results_directory = " + class_dir.string() + "\n", 0644},
      {"no class", "", 0644},
      {"a configuration others may write", "results_directory = " + class_dir.string() + "\n", 0666},
  };
  for (const auto& c : cases) {
    // Opening the class file at start-up may already create it, even though "groups" records
    // nothing. Clearing it before each case leaves the directory empty for the check after the
    // loop.
    fs::remove_all(file_of(ClassNamespace::ann));
    ClassNamespace::write_config(c.config, c.mode);
    EXPECT_EQ(ClassNamespace::run(ClassNamespace::ann, {probe.string(), "groups"}).out, groups) << c.what;
  }
  // The configuration of the last case, writable by others, is still in place. Since it is not
  // read, the program knows of no class, and a missing class copy is not a loss.
  EXPECT_EQ(record(ClassNamespace::ann, "Circles"), 0) << "no class: the own file only, nothing lost";
  EXPECT_TRUE(fs::is_empty(class_dir)) << "a configuration others may write is not read";
  ClassNamespace::write_config("results_directory = " + class_dir.string() + "\n");
  // Replaces the copy at the probe's own path, now with group 0 and mode 0755. The configuration
  // is valid again, so this time a class is known but cannot be opened, and the status is 1
  // instead of 0.
  ClassNamespace::install(CLASS_PROBE, std::nullopt);
  EXPECT_EQ(record(ClassNamespace::ann, "Circles"), 1) << "a program not setgid opens nothing";
  EXPECT_TRUE(fs::is_empty(class_dir));
}

TEST_F(ClassRecord, TheStudentCannotReachTheDescriptorTheirProgramKeeps) {
  // The program holds its class file open and waits; ann, who started it,
  // reaches for the descriptor through /proc and ptrace.
  int to_probe[2], from_probe[2];
  // The probe is started by hand because run() gives a program /dev/null as input, on which "hold"
  // would see the end at once. One pipe keeps it waiting, the other brings back its numbers.
  ASSERT_EQ(::pipe(to_probe), 0);
  ASSERT_EQ(::pipe(from_probe), 0);
  const pid_t holder = ::fork();
  // The child closes its copies of the parent's ends. If it kept the write end of its own input,
  // closing the parent's end would not bring the end of file it waits for.
  if (holder == 0) {
    ::dup2(to_probe[0], STDIN_FILENO);
    ::dup2(from_probe[1], STDOUT_FILENO);
    ::close(to_probe[1]);
    ::close(from_probe[0]);
    // Groups go first and the user number last: once the process is no longer root it may not
    // change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(100, 100, 100) != 0 ||
        ::setresuid(ClassNamespace::ann.uid, ClassNamespace::ann.uid, ClassNamespace::ann.uid) != 0) {
      ::_exit(255);
    }
    ::execl(probe.c_str(), probe.c_str(), "hold", nullptr);
    ::_exit(127);
  }
  ::close(to_probe[0]);
  ::close(from_probe[1]);
  char line[64] = {};
  // Blocks until the probe has printed its line, by which time it has taken its descriptor. If it
  // dies earlier, the read returns 0 and the test fails instead of hanging. One byte of the zeroed
  // buffer is left as the end of the string for sscanf.
  ASSERT_GT(::read(from_probe[0], line, sizeof line - 1), 0);
  int pid = 0, fd = -1;
  ASSERT_EQ(std::sscanf(line, "%d %d", &pid, &fd), 2);
  // 0 to 2 are the standard descriptors and a negative number means no class file was opened; in
  // either case the attempts below would prove nothing.
  ASSERT_GE(fd, 3);
  const std::string proc = "/proc/" + std::to_string(pid);
  // Must run while the input pipe is still open, since closing it ends the probe. The process has
  // the same user number as the probe, so matching owners alone do not keep it out: Linux by
  // default marks a program started setgid as not dumpable, and refuses such access to it.
  const ClassNamespace::Run reach = ClassNamespace::as(ClassNamespace::ann, [&](int out_fd) {
    std::string reached;
    if (::open((proc + "/fd/" + std::to_string(fd)).c_str(), O_WRONLY | O_APPEND) >= 0) reached += "fd\n";
    if (::open((proc + "/mem").c_str(), O_RDWR) >= 0) reached += "mem\n";
    if (::ptrace(PTRACE_ATTACH, pid, nullptr, nullptr) == 0) reached += "ptrace\n";
    return ::write(out_fd, reached.data(), reached.size()) >= 0 ? 0 : 1;
  });
  ::close(to_probe[1]);
  ::close(from_probe[0]);
  int status = -1;
  ::waitpid(holder, &status, 0);
  EXPECT_EQ(reach.status, 0);
  EXPECT_EQ(reach.out, "") << "what ann reached";
  EXPECT_EQ(text_of(file_of(ClassNamespace::ann)), "");
}

TEST_F(ClassRecord, ADirectorySetUpTheOldWayIsNotWritten) {
  // 03753 is setgid and sticky, 7 for root, 5 for the teachers, who may list, and 3 for others,
  // who may create files but not list. The mode itself would let ann's program make a file, so the
  // empty directory below shows that the program declined.
  set_up_directory(class_dir, ClassNamespace::teachers_gid, 03753);
  EXPECT_EQ(record(ClassNamespace::ann, "Circles"), 1) << "the class copy is lost, and the menu says so";
  EXPECT_TRUE(fs::is_empty(class_dir));
  EXPECT_EQ(topics_in(ClassNamespace::home(ClassNamespace::ann) / "data" / "quillon" / "results"),
            std::vector<std::string>{"Circles"});
}

TEST_F(ClassRecord, OneCommandSetsTheClassUpAndRepairsItWhenRunAgain) {
  fs::remove_all(class_dir);
  fs::remove("/etc/quillon/quillon.conf");
  const std::string d = class_dir.string();
  EXPECT_EQ(changes(set_up_class()), "made " + d +
                                         "\n"
                                         "group of " +
                                         d +
                                         ": quillon (was root)\n"
                                         "mode of " +
                                         d +
                                         ": 3770 (was 700)\n"
                                         "ACL of " +
                                         d +
                                         ": the teachers (teachers) list it\n"
                                         "default ACL of " +
                                         d +
                                         ": the teachers (teachers) read new files\n"
                                         "wrote /etc/quillon/quillon.conf\n");
  EXPECT_EQ(text_of("/etc/quillon/quillon.conf"),
            "# The class record, as quillon --set-up-class wrote it: run that again\n"
            "# to change it. Read only while root's and writable by no one else.\n"
            "results_directory = " +
                d + "\nteachers = teachers\n");
  EXPECT_EQ(changes(set_up_class()), d + " is set up for the teachers in teachers: nothing to change\n");
  // Beside the main menu program: a drill program setgid quillon and one not.
  const fs::path bin = fs::path(quillon).parent_path();
  fs::rename(ClassNamespace::install(CLASS_PROBE, ClassNamespace::quillon_gid), bin / "trig-drills");
  fs::rename(ClassNamespace::install(CLASS_PROBE, std::nullopt), bin / "intro-drills");
  const ClassNamespace::Run programs = set_up_class();
  EXPECT_EQ(programs.out, d +
                              " is set up for the teachers in teachers: nothing to change\n"
                              "note: " +
                              (bin / "intro-drills").string() +
                              " is not setgid quillon: its results do not"
                              " reach the class (see quillon(6), dpkg-statoverride)\n");
  fs::remove(bin / "intro-drills");
  fs::remove(bin / "trig-drills");
  // Someone put a person into the programs' group.
  const std::string group_file = text_of("/etc/group");
  const std::string line = "quillon:x:" + std::to_string(ClassNamespace::quillon_gid) + ":";
  ASSERT_NE(group_file.find(line + "\n"), std::string::npos);
  std::string with_member = group_file;
  with_member.replace(with_member.find(line + "\n"), line.size(), line + "ben");
  std::ofstream("/etc/group", std::ios::trunc) << with_member;
  const ClassNamespace::Run member = set_up_class();
  std::ofstream("/etc/group", std::ios::trunc) << group_file;
  EXPECT_NE(member.out.find("note: the group quillon has members (ben), who can write every class file: take them"
                            " out with gpasswd -d USER quillon\n"),
            std::string::npos)
      << member.out;
  probe = ClassNamespace::install(CLASS_PROBE, ClassNamespace::quillon_gid);

  ASSERT_EQ(record(ClassNamespace::ann, "Circles"), 0);
  // A hand that got it wrong: another owner, group and mode, the ACLs
  // gone, the file's mask too, the configuration writable by others.
  ASSERT_EQ(ClassNamespace::run_as_root({"/usr/bin/setfacl", "-b", "-k", d}).status, 0);
  ASSERT_EQ(::chown(d.c_str(), ClassNamespace::ann.uid, ClassNamespace::users_gid), 0);
  ASSERT_EQ(::chmod(d.c_str(), 02750), 0);
  ASSERT_EQ(::chmod(file_of(ClassNamespace::ann).c_str(), 0600), 0);
  ::chmod("/etc/quillon/quillon.conf", 0666);
  EXPECT_EQ(changes(set_up_class()), "owner of " + d +
                                         ": root (was ann)\n"
                                         "group of " +
                                         d +
                                         ": quillon (was users)\n"
                                         "mode of " +
                                         d +
                                         ": 3770 (was 2750)\n"
                                         "ACL of " +
                                         d +
                                         ": the teachers (teachers) list it\n"
                                         "default ACL of " +
                                         d +
                                         ": the teachers (teachers) read new files\n"
                                         "students' files repaired (group, mode, ACL): 1\n"
                                         "wrote /etc/quillon/quillon.conf\n");
  EXPECT_EQ(changes(set_up_class()), d + " is set up for the teachers in teachers: nothing to change\n");
  EXPECT_EQ(all(ClassNamespace::tess, true).status, 0);
}

TEST_F(ClassRecord, TheSetUpIsRootsAndNeedsTheGroups) {
  const struct {
    std::vector<std::string> argv;
    bool as_root;
    std::string said;
  } cases[] = {
      {{quillon, "--set-up-class", class_dir.string(), "--teachers", "teachers"},
       false,
       "quillon: --set-up-class is for root\n"},
      {{quillon, "--set-up-class", class_dir.string(), "--teachers", "no-such-group"},
       true,
       "quillon: no-such-group: there is no such group. Make it first: addgroup no-such-group\n"
       "quillon: and put each teacher in it: adduser NAME no-such-group\n"},
      {{quillon, "--set-up-class", class_dir.string(), "--teachers", "quillon"},
       true,
       "quillon: quillon: not a group of teachers\n"},
  };
  for (const auto& c : cases) {
    const ClassNamespace::Run run =
        c.as_root ? ClassNamespace::run_as_root(c.argv) : ClassNamespace::run(ClassNamespace::ann, c.argv);
    EXPECT_EQ(run.status, 1) << c.said;
    EXPECT_EQ(run.out, c.said);
  }
}

TEST_F(ClassRecord, AFileSystemWithoutAclsIsNamedAsTheReason) {
  // As an NFS export without ACLs would be: ramfs keeps none.
  const fs::path plain = ClassNamespace::root() / "no-acls";
  fs::create_directories(plain);
  // Mounted over a directory made just above, and detached before the checks. The command has to
  // run in between, as the class directory it is given lies on this mount.
  ASSERT_EQ(::mount("quillon-no-acls", plain.c_str(), "ramfs", 0, "mode=0755"), 0) << std::strerror(errno);
  const fs::path dir = plain / "class";
  const ClassNamespace::Run run =
      ClassNamespace::run_as_root({quillon, "--set-up-class", dir.string(), "--teachers", "teachers"});
  ::umount2(plain.c_str(), MNT_DETACH);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("quillon: " + dir.string() +
                         ": its file system keeps no POSIX ACLs (over NFS, the export must keep them)\n"),
            std::string::npos)
      << run.out;
}

TEST_F(ClassRecord, TeachersReadEveryStudentsLinesAndNobodyElseReadsAny) {
  ASSERT_EQ(record(ClassNamespace::ann, "Circles"), 0);
  ASSERT_EQ(record(ClassNamespace::ben, "Triangles"), 0);
  const ClassNamespace::Run table = all(ClassNamespace::tess, false);
  EXPECT_EQ(table.status, 0) << table.out;
  EXPECT_NE(table.out.find("ann "), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("ben "), std::string::npos) << table.out;
  const ClassNamespace::Run csv = all(ClassNamespace::tess, true);
  EXPECT_EQ(csv.status, 0);
  // The fields come from the probe's fixed result: topic 1, 10 answered, 8 correct, 80 percent, 95
  // seconds. The search starts at the comma before the name, so the column in front of it is not
  // compared.
  EXPECT_NE(csv.out.find(",ann,geometry-drills,1,Circles,10,8,80,95,0\n"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find(",ben,geometry-drills,1,Triangles,10,8,80,95,0\n"), std::string::npos) << csv.out;

  // ned is in no teachers' group, and ann has a record of her own in the class; both get the same
  // refusal and not a single line.
  for (const ClassUser* u : {&ClassNamespace::ned, &ClassNamespace::ann}) {
    const ClassNamespace::Run denied = all(*u, true);
    EXPECT_EQ(denied.status, 1) << u->name;
    EXPECT_EQ(denied.out, "quillon: " + class_dir.string() + ": Permission denied\n") << u->name;
  }
  // A file a teacher may not read, made by hand: left out, its owner named.
  ASSERT_EQ(::chmod(file_of(ClassNamespace::ben).c_str(), 0600), 0);
  // One unreadable file does not fail the listing: the status stays 0 and the note gives the
  // number of files left out and their owner.
  const ClassNamespace::Run without_ben = all(ClassNamespace::tess, true);
  EXPECT_EQ(without_ben.status, 0);
  EXPECT_NE(without_ben.out.find("quillon: left out 1 file of the class, owned by ben\n"), std::string::npos)
      << without_ben.out;
}

TEST_F(ClassRecord, AClassSetUpTheOldWayMovesInTwoCommands) {
  set_up_directory(class_dir, ClassNamespace::teachers_gid, 03753);
  std::ofstream(class_dir / "ann") << "forged\n";
  const std::string d = class_dir.string();
  const ClassNamespace::Run refused = set_up_class();
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "quillon: " + d +
                             " is set up the old way, in which students write their own files.\n"
                             "quillon: Move it aside first (its files cannot be trusted): mv " +
                             d + " " + d + ".old\n");
  EXPECT_EQ(all(ClassNamespace::tess, false).status, 1) << "not read, and says so";

  fs::remove_all(d + ".old");
  EXPECT_EQ(ClassNamespace::run_as_root({"/bin/mv", d, d + ".old"}).status, 0);
  EXPECT_EQ(set_up_class().status, 0);
  ASSERT_EQ(record(ClassNamespace::ann, "Circles"), 0);
  const ClassNamespace::Run csv = all(ClassNamespace::tess, true);
  EXPECT_EQ(csv.status, 0);
  EXPECT_NE(csv.out.find(",ann,geometry-drills,1,Circles,"), std::string::npos) << csv.out;
}

}  // namespace
