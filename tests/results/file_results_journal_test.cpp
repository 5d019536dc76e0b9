// The results journal on disk: its places, its lines, two writers at once,
// places it cannot write, and the class copy's rules.
#include "platform/real/file_results_journal.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/results_file.h"
#include "platform/results_text.h"
#include "tests/handover/temp_dir.h"
#include "tests/results/unprivileged.h"
#include "tests/support/file_text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Tests here send results through FileResultsJournal and read the files back with parse_results,
// so writer and parser are checked against each other. The usual path is a fresh TempDir, a
// journal built from the user's own path and a class file opening, one or more calls of record,
// then lost() and the text on disk. Where a test needs a second writer, fewer privileges or a file
// size limit, that part runs in a forked child that reports through its exit status. This result,
// 8 right of 10 answered, is the input they share.
const TopicResult circles{.topic_number = 1,
                          .topic = "Circles",
                          .answered = 10,
                          .correct = 8,
                          .percent = 80,
                          .seconds = 95,
                          .time_limit = 30};

using testing_support::text_of;

// lstat reports on a symbolic link itself, not on its target. The mask drops the file type bits,
// so a regular file's 0100600 becomes 0600. A failed lstat gives 0, which matches no mode expected
// here.
unsigned mode_of(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A relative data home counts as if it were not set: "data" gives the same path under the home
// directory as nullptr does. With neither value there is no path at all.
TEST(ResultsPlaces, DataHomeWhenAbsoluteElseUnderHome) {
  const struct {
    const char* xdg_data_home;
    const char* home;
    std::optional<fs::path> path;
  } cases[] = {
      {"/data", "/home/ann", "/data/quillon/results"},
      {"data", "/home/ann", "/home/ann/.local/share/quillon/results"},
      {nullptr, "/home/ann", "/home/ann/.local/share/quillon/results"},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(results_file_path(c.xdg_data_home, c.home), c.path) << c.xdg_data_home;
}

TEST(ResultsPlaces, TheClassFromTheConfigurationFileOnlyWhenNoOneElseMayWriteIt) {
  TempDir dir;
  const struct {
    const char* text;
    unsigned mode;
    std::optional<fs::path> directory;
  } cases[] = {
      {"# the class\nresults_directory = /srv/quillon/results\nteachers = staff\n", 0644, "/srv/quillon/results"},
      {"results_directory = /srv/quillon/results\n", 0600, "/srv/quillon/results"},
      {"results_directory = /srv/quillon/results\n", 0664, std::nullopt},
      {"results_directory = /srv/quillon/results\n", 0646, std::nullopt},
      {"results_directory=relative/place\n", 0644, std::nullopt},
      {"other=1\n", 0644, std::nullopt},
  };
  for (const auto& c : cases) {
    const fs::path conf = dir.add_file("quillon.conf", false, c.text);
    // The mode is set once the file exists, so the umask has no say in it. 0664 is refused for the
    // group's write bit, 0646 for the write bit of others.
    fs::permissions(conf, fs::perms(c.mode));
    // A failure prints the mode in decimal: 0664 shows as 436.
    EXPECT_EQ(class_results_directory(conf, ::geteuid()), c.directory) << c.text << " " << c.mode;
  }
  const fs::path conf = dir.add_file("quillon.conf", false, cases[0].text);
  EXPECT_EQ(read_class_config(conf, ::geteuid()).teachers, "staff");
  // The text and mode are acceptable here; an expected owner one above the real one is enough for
  // the file to be ignored.
  EXPECT_EQ(class_results_directory(conf, ::geteuid() + 1), std::nullopt) << "another user's file";
  EXPECT_EQ(class_results_directory(dir.path() / "missing.conf"), std::nullopt);
}

TEST(ResultsPlaces, AClassFileIsNamedAfterItsUsersNumber) {
  EXPECT_EQ(class_file_name(1000), "1000");
  const struct {
    const char* name;
    std::optional<unsigned> uid;
  } cases[] = {{"0", 0u},
               {"1000", 1000u},
               {"4294967294", 4294967294u},
               {"4294967295", std::nullopt},
               {"01000", std::nullopt},
               {"ann", std::nullopt},
               {"", std::nullopt},
               {"10a", std::nullopt},
               {"+1", std::nullopt},
               {"99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(class_file_uid(c.name), c.uid) << c.name;
}

TEST(FileResultsJournal, TheFirstResultStartsTheFileWithItsVersion) {
  TempDir dir;
  // Neither "data" nor "quillon" exists yet, so the journal has to create both directories before
  // the file.
  const fs::path file = dir.path() / "data" / "quillon" / "results";
  FileResultsJournal journal(file, {}, "ana", "geometry-drills");
  journal.record(circles);
  TopicResult pi = circles;
  pi.topic = "7.5\xE3";  // code page 437: "7.5π"
  journal.record(pi);
  EXPECT_FALSE(journal.lost());
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(mode_of(file.parent_path()), 0700u);

  const ResultsText parsed = parse_results(text_of(file));
  EXPECT_TRUE(text_of(file).starts_with(std::string(results_version_line) + "\n"));
  ASSERT_EQ(parsed.records.size(), 2u);
  EXPECT_EQ(parsed.damaged, 0);
  const ResultRecord& r = parsed.records[0];
  EXPECT_EQ(r.user, "ana");
  EXPECT_EQ(r.program, "geometry-drills");
  EXPECT_EQ((std::vector<int>{r.topic_number, r.answered, r.correct, r.percent, r.seconds, r.time_limit}),
            (std::vector<int>{1, 10, 8, 80, 95, 30}));
  EXPECT_EQ(r.topic, "Circles");
  EXPECT_EQ(parsed.records[1].topic, "7.5π") << "kept as UTF-8";
  // The journal takes the time from the clock, so only the length can be foretold:
  // "2026-03-14T09:26:53Z" has 20 characters.
  EXPECT_EQ(r.when.size(), 20u);
}

TEST(FileResultsJournal, TwoProgramsAppendingAtOnceLeaveEveryLineWhole) {
  TempDir dir;
  const fs::path file = dir.path() / "results";
  constexpr int each = 10000;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    // The child must end in _exit. If it returned, it would carry on with the parent's part of the
    // test and destroy its own copy of dir while the directory is still in use.
    if (writers[w] == 0) {
      FileResultsJournal journal(file, {}, "ana", w == 0 ? "intro-drills" : "trig-drills");
      TopicResult r = circles;
      for (int i = 0; i < each; ++i) {
        // answered doubles as a sequence number from 1 to 10000. With correct one below it, each
        // line stays within what the parser accepts: at least one answered, and no more right than
        // answered.
        r.answered = i + 1;
        r.correct = i;
        journal.record(r);
      }
      ::_exit(journal.lost() ? 1 : 0);
    }
  }
  for (pid_t pid : writers) {
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const ResultsText parsed = parse_results(text_of(file));
  EXPECT_EQ(parsed.damaged, 0);
  ASSERT_EQ(parsed.records.size(), 2u * each);
  // Each writer's lines are all there, in its own order.
  int next[2] = {1, 1};
  for (const ResultRecord& r : parsed.records) {
    const int w = r.program == "intro-drills" ? 0 : 1;
    // The two writers' lines may interleave in any way, so each program has its own counter.
    EXPECT_EQ(r.answered, next[w]++);
    // The counter has already moved on, hence the - 1: when 5 was expected it now holds 6.
    // Stopping at the first gap avoids thousands of follow-on failures.
    if (r.answered != next[w] - 1) break;
  }
  EXPECT_EQ(next[0], each + 1);
  EXPECT_EQ(next[1], each + 1);
}

// A write cut short by a full disk whose closing line end failed too: the
// next result, once there is room, stands on a line of its own.
// A full disk cuts a line short and refuses its line end as well: the next
// result still stands on a line of its own, and the torn line is never read
// as a result, also when it was cut in its last number ("30" cut to "3").
TEST(FileResultsJournal, TheNextResultIsNeverGluedOntoATornLine) {
  // The second text already has all ten fields, so ending it with a line feed alone would leave a
  // line with the right number of fields and a time limit of 3.
  for (const char* torn : {"2026-03-14T09:26:53Z\tana\tgeometry-dr",
                           "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t8\t80\t95\t3",
                           "2026-03-14T09:26:53Z\tana\tgeometry-drills\t1\tCircles\t10\t8\t80\t95\t"}) {
    SCOPED_TRACE(torn);
    TempDir dir;
    const fs::path own = dir.path() / "results";
    const fs::path class_file = dir.path() / "class-ana";
    const ClassFileOpening opening{ClassFileOpening::State::opened,
                                   ::open(class_file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0640)};
    FileResultsJournal journal(own, opening, "ana", "geometry-drills");
    journal.record(circles);
    // The text goes in through a separate stream, behind the journal's back. Its own first write
    // succeeded, so it can learn of the torn end only from the file.
    for (const fs::path& file : {own, class_file}) std::ofstream(file, std::ios::app) << torn;
    journal.record(circles);
    EXPECT_FALSE(journal.lost());
    for (const fs::path& file : {own, class_file}) {
      const ResultsText parsed = parse_results(text_of(file));
      EXPECT_EQ(parsed.records.size(), 2u) << file;
      EXPECT_EQ(parsed.damaged, 1) << file << ": only the torn line is lost";
    }
  }
}

TEST(FileResultsJournal, APlaceThatCannotBeWrittenLosesTheResultQuietly) {
  TempDir dir;
  // When the tests run as root the child becomes another user, who must still be able to pass
  // through this directory to reach the places under test.
  fs::permissions(dir.path(), fs::perms(0755));
  const fs::path read_only = dir.path() / "read-only";
  fs::create_directory(read_only);
  fs::permissions(read_only, fs::perms(0555));
  const fs::path not_a_dir = dir.add_file("a-file");
  // The child returns the number of journals that lost results: three from the loop and one
  // without a path make 4. A crash would give -1 instead.
  const testing_support::ChildRun run = testing_support::run_unprivileged([&](int) {
    int lost = 0;
    for (const fs::path& file : {read_only / "results", read_only / "quillon" / "results", not_a_dir / "results"}) {
      FileResultsJournal journal(file, {}, "ana", "geometry-drills");
      journal.record(circles);
      journal.record(circles);
      lost += journal.lost() ? 1 : 0;
    }
    FileResultsJournal nowhere(std::nullopt, {}, "ana", "geometry-drills");
    nowhere.record(circles);
    return lost + (nowhere.lost() ? 1 : 0);
  });
  EXPECT_EQ(run.status, 4) << "every one of the four lost its results, and none crashed";
  EXPECT_TRUE(fs::is_empty(read_only));
}

struct ClassCopy : ::testing::Test {
  TempDir dir;
  fs::path own = dir.path() / "own" / "results";
  fs::path class_file = dir.path() / "1000";

  ClassFileOpening opened() {
    return {ClassFileOpening::State::opened, ::open(class_file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0640)};
  }
  bool record(ClassFileOpening opening) {
    FileResultsJournal journal(own, opening, "ana", "geometry-drills");
    journal.record(circles);
    return !journal.lost();
  }
  // A result recorded to the class file alone in a child under a file size
  // limit of `limit` bytes (the signal ignored, as the programs do): true
  // when the journal says the result was lost.
  bool lost_under_size_limit(std::size_t limit) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit rl{limit, limit};
      if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) ::_exit(100);
      FileResultsJournal journal(std::nullopt, opened(), "ana", "geometry-drills");
      journal.record(circles);
      ::_exit(journal.lost() ? 1 : 0);
    }
    int status = -1;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 1;
  }
};

TEST_F(ClassCopy, TheClassFileGetsTheSameLinesAsTheUsersOwn) {
  EXPECT_TRUE(record(opened()));
  EXPECT_TRUE(record(opened()));
  // The comparison is byte for byte, times and version line included, so both files must get the
  // very same text for a result.
  EXPECT_EQ(text_of(class_file), text_of(own));
  EXPECT_EQ(parse_results(text_of(class_file)).records.size(), 2u);
}

TEST_F(ClassCopy, AClassFileThatCouldNotBeOpenedLosesTheClassCopyOnly) {
  const struct {
    ClassFileOpening::State state;
    bool kept;
  } cases[] = {{ClassFileOpening::State::none, true},
               {ClassFileOpening::State::refused, false},
               {ClassFileOpening::State::old_set_up, false}};
  std::size_t in_own = 0;
  for (const auto& c : cases) {
    // lost() also speaks for the class copy: refused and old_set_up report a loss although the
    // user's own file gets its line. With none there is no copy to lose.
    EXPECT_EQ(record({c.state, -1}), c.kept) << static_cast<int>(c.state);
    EXPECT_EQ(parse_results(text_of(own)).records.size(), ++in_own) << "the user's own file has it";
  }
}

TEST_F(ClassCopy, ALineAFileSizeLimitWouldCutIsNotBegun) {
  // A student sets the limit just past their class file's size, so as to
  // cut a line where they choose: the line is not written at all.
  ASSERT_TRUE(record(opened()));
  const std::string before = text_of(class_file);
  EXPECT_TRUE(lost_under_size_limit(before.size() + 20));
  EXPECT_EQ(text_of(class_file), before) << "no torn line";
}

TEST_F(ClassCopy, ATornLineTheLimitWouldCutTheClosingOfIsLeftAsItIs) {
  // A file ending in a torn line, with room under the limit for one byte:
  // half of the closing would leave the line torn, so none of it is written.
  ASSERT_TRUE(record(opened()));
  std::ofstream(class_file, std::ios::app) << "2026-12-21T15:0";
  const std::string before = text_of(class_file);
  EXPECT_TRUE(lost_under_size_limit(before.size() + 1));
  EXPECT_EQ(text_of(class_file), before);
}

}  // namespace
}  // namespace platform
