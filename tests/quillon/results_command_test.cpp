// quillon --results against results files: the table, CSV, --since, and
// --all over a class directory with a file the caller cannot read.
#include "quillon/results_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "platform/results_file.h"
#include "quillon/results_csv.h"
#include "tests/quillon/results_fixture.h"
#include "tests/quillon/temp_config_dir.h"
#include "tests/results/unprivileged.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Starts from the defaults of ResultsOptions and sets three of its choices, so a test that needs
// the others (users, until, from, summary) has to set them itself.
ResultsOptions options(bool csv, bool all, std::optional<std::string> since = std::nullopt) {
  ResultsOptions o;
  o.csv = csv;
  o.select.all = all;
  o.select.since = std::move(since);
  return o;
}

// Gives a test its own temporary directory, a results file for one student, a configuration file
// naming a class directory, and two streams that take what print_results writes. Both streams keep
// growing over several calls of run(), so a test empties out between runs. One that leaves err
// alone and compares it at the end checks the messages of its runs together.
struct ResultsCommand : ::testing::Test {
  TempConfigDir dir;
  fs::path own = dir.root / "data" / "quillon" / "results";
  fs::path conf = dir.root / "quillon.conf";
  fs::path class_dir = dir.root / "class";
  std::ostringstream out;
  std::ostringstream err;

  // The text "garbage" after two sound results is a damaged line that the student's own table and
  // CSV must pass over without a message. The class directory is named in the configuration but
  // not created here, so --all fails until a test makes it.
  void SetUp() override {
    use_utc_as_local_time();
    write_results(own,
                  {result("2026-12-21T15:02:09Z", "geometry-drills", 1, "Circles", 10, 8, 80),
                   result("2026-12-22T09:40:00Z", "trig-drills", 2, "Right Triangles", 4, 1, 25)},
                  "garbage\n");
    // The temporary stream closes at the end of the statement, so the text is on disk before a run
    // reads it. Opening it this way truncates, which is how later tests replace the configuration.
    std::ofstream(conf) << "results_directory = " << class_dir.string() << "\n";
  }
  // Returns the exit status. Passing nullopt for own_file stands for a caller with no results file
  // of their own; the configuration path is handed over in every run, whether or not the file
  // still exists.
  int run(ResultsOptions options, std::optional<fs::path> own_file) {
    return print_results(options, {std::move(own_file), conf}, out, err);
  }
};

TEST_F(ResultsCommand, TheStudentsOwnAsATableAndAsCsv) {
  EXPECT_EQ(run(options(false, false), own), 0);
  EXPECT_EQ(out.str(),
            "When              Program   Topic              Done  Score  Seconds\n"
            "2026-12-21 15:02  geometry  1 Circles            10   80 %       60\n"
            "2026-12-22 09:40  trig      2 Right Triangles     4   25 %       60\n");
  EXPECT_EQ(err.str(), "");

  out.str("");
  EXPECT_EQ(run(options(true, false), own), 0);
  EXPECT_EQ(out.str(),
            "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit\n"
            "2026-12-21T15:02:09Z,ana,geometry-drills,1,Circles,10,8,80,60,0\n"
            "2026-12-22T09:40:00Z,ana,trig-drills,2,Right Triangles,4,1,25,60,0\n");

  out.str("");
  // The date is inclusive: the result of 09:40 on 2026-12-22 stays and the one of the day before
  // goes.
  EXPECT_EQ(run(options(true, false, "2026-12-22"), own), 0);
  EXPECT_EQ(out.str(),
            "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit\n"
            "2026-12-22T09:40:00Z,ana,trig-drills,2,Right Triangles,4,1,25,60,0\n");
}

TEST_F(ResultsCommand, ATextASpreadsheetWouldRunStaysText) {
  // Replaces the file from SetUp. The topic starts with "=", so the CSV puts an apostrophe in
  // front of it; since it also holds quotes and a comma, the field is quoted and its inner quotes
  // are doubled, giving "'=HYPERLINK(""x""),1".
  write_results(own, {result("2026-12-21T15:02:09Z", "geometry-drills", 1, "=HYPERLINK(\"x\"),1", 1, 1, 100)});
  EXPECT_EQ(run(options(true, false), own), 0);
  EXPECT_NE(out.str().find(",\"'=HYPERLINK(\"\"x\"\"),1\","), std::string::npos) << out.str();
}

TEST_F(ResultsCommand, NothingToReadIsExitStatusOne) {
  // A path that exists but cannot be read as a file is an error, unlike a missing file, which
  // NoResultsYetIsNoError expects to end with status 0.
  EXPECT_EQ(run(options(false, false), dir.root), 1) << "a directory in the file's place";
  EXPECT_TRUE(err.str().starts_with("quillon: " + dir.root.string() + ": ")) << err.str();
  EXPECT_EQ(run(options(false, false), std::nullopt), 1);
  EXPECT_EQ(run(options(false, true), own), 1) << "no class directory there";
  // The configuration file is still there but names no directory, a different case from the
  // removed file in the next test.
  std::ofstream(conf) << "# no directory named\n";
  EXPECT_EQ(run(options(false, true), own), 1);
  // Checked once after the four failing runs: none of them may have printed even a table heading.
  EXPECT_EQ(out.str(), "");
}

// No configuration file: the machine has no class, and the teacher is told
// how one is set up rather than pointed at a file that is not there.
TEST_F(ResultsCommand, AllWithoutAClassSaysHowOneIsSetUp) {
  fs::remove(conf);
  EXPECT_EQ(run(options(false, true), own), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "quillon: --all: no class is set up on this machine.\n"
            "quillon: To set one up, as root: quillon --set-up-class DIR --teachers GROUP\n");
}

TEST_F(ResultsCommand, NoResultsYetIsNoError) {
  // No file before the first topic is finished; a file with its version
  // line only; results, but none since the date asked for.
  const struct {
    const char* name;
    // nullopt writes no file, while an empty vector writes one that holds just the version line.
    std::optional<std::vector<platform::ResultRecord>> records;
    std::optional<std::string> since;
    const char* table;
  } cases[] = {
      {"no file", std::nullopt, std::nullopt, "No results yet.\n"},
      {"no results", std::vector<platform::ResultRecord>{}, std::nullopt, "No results yet.\n"},
      {"none since", std::nullopt, "2027-01-01", "No results since 2027-01-01.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case with a date reads the file from SetUp, whose latest result is of 2026-12-22 and so
    // before 2027-01-01. The other two use a path that does not exist until records are written to
    // it.
    const fs::path file = c.since ? own : dir.root / "new" / "quillon" / "results";
    if (c.records) write_results(file, *c.records);
    out.str("");
    EXPECT_EQ(run(options(false, false, c.since), file), 0);
    EXPECT_EQ(out.str(), c.table);
    out.str("");
    EXPECT_EQ(run(options(true, false, c.since), file), 0);
    EXPECT_EQ(out.str(), std::string(results_csv_header) + "\n") << "the header alone";
    EXPECT_EQ(err.str(), "");
    // Takes away what this case wrote, so that the next one starts without it; removing a path
    // that is not there is no error.
    fs::remove_all(dir.root / "new");
  }
}

// Bytes a terminal would obey, in a file a student wrote by hand: C1
// controls as UTF-8 (U+009B is CSI) and as raw bytes, and text that is not
// UTF-8. The lines are sound result lines, so they are read.
TEST_F(ResultsCommand, ControlCharactersAreShownAsQuestionMarks) {
  std::filesystem::create_directories(own.parent_path());
  // Written byte by byte, fields separated by tabs, in place of the file from SetUp. The string
  // literals are split after \x9b because a hex escape takes in every hex digit that follows:
  // unsplit, the "2" of "2J" would become part of the escape.
  std::ofstream(own, std::ios::binary)
      << platform::results_version_line << "\n"
      << "2026-12-21T15:02:09Z\tana\t\x9b"
         "2Jdrills\t1\tCircles\xC2\x9b"
         "2J\t10\t8\t80\t60\t0\n"
      << "2026-12-22T09:40:00Z\t\xC2\x85x\ttrig-drills\t2\t\xE9t\xE9 \x90q\x9c\t4\t1\t25\t60\t0\n";
  EXPECT_EQ(run(options(false, false), own), 0);
  // A control character gives one "?" whether it was one raw byte (\x9b) or two bytes of UTF-8
  // (\xC2\x9b), and the columns line up by what is shown. The first program does not end in
  // "-drills", so its name stays whole where "trig-drills" is cut to "trig". The user with the
  // control character shows up in the CSV, as this table has no user column.
  EXPECT_EQ(out.str(),
            "When              Program    Topic         Done  Score  Seconds\n"
            "2026-12-21 15:02  ?2Jdrills  1 Circles?2J    10   80 %       60\n"
            "2026-12-22 09:40  trig       2 ?t? ?q?        4   25 %       60\n");
  out.str("");
  EXPECT_EQ(run(options(true, false), own), 0);
  EXPECT_EQ(out.str(),
            "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit\n"
            "2026-12-21T15:02:09Z,ana,?2Jdrills,1,Circles?2J,10,8,80,60,0\n"
            "2026-12-22T09:40:00Z,?x,trig-drills,2,?t? ?q?,4,1,25,60,0\n");
  EXPECT_EQ(err.str(), "");
}

// A class directory whose name holds a C1 control: the message about it
// shows the control as '?'.
TEST_F(ResultsCommand, ADirectoryNameIsShownWithoutItsControlCharacters) {
  // The directory is never created, so the run fails and has to print its name. The literal is
  // split for the same reason as in the test above.
  const fs::path odd = dir.root /
                       "\x9b"
                       "2Jclass";
  std::ofstream(conf) << "results_directory = " << odd.string() << "\n";
  EXPECT_EQ(run(options(false, true), std::nullopt), 1);
  EXPECT_EQ(err.str(), "quillon: " + (dir.root / "?2Jclass").string() + ": No such file or directory\n");
}

TEST_F(ResultsCommand, AllReadsEveryReadableFileOfTheClassThatItsUserOwns) {
  if (::geteuid() != 0) GTEST_SKIP() << "the files of several users take root to make";
  // root's (0) and nobody's files, daemon's (1) that the teacher (here:
  // nobody) cannot read, one under bin's number (2) that root planted, sys's
  // (3) in another group than the directory's, sync's (4) with a second
  // link, and names of no user.
  fs::create_directories(class_dir);
  // Writes the file as root first and then hands it over. An ASSERT that fails in here leaves the
  // lambda, not the test.
  const auto add = [&](const std::string& name, uid_t owner, gid_t group, unsigned mode,
                       std::vector<platform::ResultRecord> records) {
    write_results(class_dir / name, records);
    ASSERT_EQ(::chown((class_dir / name).c_str(), owner, group), 0);
    ASSERT_EQ(::chmod((class_dir / name).c_str(), mode), 0);
  };
  const std::string nobody = std::to_string(testing_support::nobody);
  // The user shown is the file's, whatever a line says.
  add("0", 0, 0, 0644,
      {result("2026-12-21T15:02:09Z", "geometry-drills", 1, "Circles", 10, 8, 80, "someone"),
       result("2026-12-22T09:40:00Z", "trig-drills", 2, "Right Triangles", 4, 1, 25)});
  add(nobody, testing_support::nobody, 0, 0644,
      {result("2026-12-22T08:00:00Z", "intro-drills", 4, "Integers", 6, 6, 100)});
  add("1", 1, 0, 0600, {result("2026-12-22T07:00:00Z", "intro-drills", 1, "Inverses", 1, 0, 0)});
  // Readable and sound, but the name 2 and the owner 0 disagree, so its results must not appear as
  // those of user 2.
  add("2", 0, 0, 0644, {result("2026-12-22T07:30:00Z", "intro-drills", 1, "Inverses", 9, 9, 100)});
  add("3", 3, testing_support::nobody, 0644,
      {result("2026-12-22T07:30:00Z", "intro-drills", 1, "Inverses", 9, 9, 100)});
  add("4", 4, 0, 0644, {result("2026-12-22T07:30:00Z", "intro-drills", 1, "Inverses", 9, 9, 100)});
  fs::create_hard_link(class_dir / "4", dir.root / "sync-link");  // sync's file, linked from elsewhere
  add(".hidden", 0, 0, 0644, {});
  add("root", 0, 0, 0644, {});
  // The unprivileged child has to pass through both directories and read the configuration file,
  // whatever modes they were created with.
  for (const fs::path& p : {dir.root, class_dir, conf}) ::chmod(p.c_str(), 0755);

  // The child's output comes back as bytes through fd, so it uses streams of its own and the
  // fixture's out and err stay empty. A line "--" divides the output from the messages, and a
  // short write gives status 100, which fails the check below.
  const testing_support::ChildRun teacher = testing_support::run_unprivileged([&](int fd) {
    std::ostringstream o, e;
    const int status = print_results(options(true, true), {std::nullopt, conf}, o, e);
    const std::string text = o.str() + "--\n" + e.str();
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? status : 100;
  });
  EXPECT_EQ(teacher.status, 0);
  // Results of different files are merged by time: nobody's of 08:00 comes between root's two. The
  // six files left out are 1, 2, 3, 4, .hidden and root. Their owners are named once and in
  // alphabetical order, so root stands for three of them.
  EXPECT_EQ(teacher.out,
            "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit\n"
            "2026-12-21T15:02:09Z,root,geometry-drills,1,Circles,10,8,80,60,0\n"
            "2026-12-22T08:00:00Z,nobody,intro-drills,4,Integers,6,6,100,60,0\n"
            "2026-12-22T09:40:00Z,root,trig-drills,2,Right Triangles,4,1,25,60,0\n"
            "--\n"
            "quillon: left out 6 files of the class, owned by daemon, root, sync, sys\n");

  // Run as root, which can read daemon's file despite its mode 0600, so the 07:00 result now
  // appears. The 9 out of 9 results of 07:30 are still missing: files 2, 3 and 4 are left out for
  // their owner, group or links, not for want of permission.
  EXPECT_EQ(run(options(false, true, "2026-12-22"), std::nullopt), 0);
  EXPECT_EQ(out.str(),
            "When              User    Program  Topic              Done  Score  Seconds\n"
            "2026-12-22 07:00  daemon  intro    1 Inverses            1    0 %       60\n"
            "2026-12-22 08:00  nobody  intro    4 Integers            6  100 %       60\n"
            "2026-12-22 09:40  root    trig     2 Right Triangles     4   25 %       60\n");
}

TEST_F(ResultsCommand, AClassSetUpTheOldWayIsNotReadAndTheMoveIsShown) {
  if (::geteuid() != 0) GTEST_SKIP() << "a class directory is root's";
  // Mode 03753 sets the setgid and sticky bits and lets others write and enter but not list. The
  // file put there is a sound one of root's, so it is the directory's mode that makes the run
  // refuse the class.
  fs::create_directories(class_dir);
  ::chmod(class_dir.c_str(), 03753);
  write_results(class_dir / "0", {result("2026-12-21T15:02:09Z", "geometry-drills", 1, "Circles", 10, 8, 80)});
  EXPECT_EQ(run(options(false, true), std::nullopt), 1);
  EXPECT_EQ(out.str(), "");
  const std::string d = class_dir.string();
  EXPECT_EQ(err.str(), "quillon: " + d +
                           " is set up the old way, in which students write their own files: it is not read.\n"
                           "quillon: To move the class: mv " +
                           d + " " + d + ".old; quillon --set-up-class " + d + " --teachers GROUP\n");
}

}  // namespace
}  // namespace quillon
