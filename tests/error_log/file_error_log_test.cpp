/*
 * Runs the error log against real files in temporary directories and reads the results back from
 * disk. Path selection is checked as a plain function of two environment values; the other tests
 * write through record, or through record_error for a caught exception, then take the file apart
 * with lines_of and check the time stamp with stamped. Because the stamp varies from run to run,
 * texts are compared from column 21 on. The damaged, full and unwritable cases expect the log to
 * keep its earlier lines whole and to return without throwing.
 */
#include "platform/real/file_error_log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common_block.h"
#include "platform/error.h"
#include "platform/error_log.h"
#include "platform/real/handover/exec_handover.h"
#include "tests/handover/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A last line without a newline still counts as a line, which is how a torn entry becomes visible;
// a file that cannot be opened gives an empty list.
std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A line begins with the time in UTC and a blank: 2026-03-14T09:26:53Z.
bool stamped(const std::string& line) {
  // In the shape, d stands for a digit and any other character for itself. It is 21 characters
  // long with its closing blank, hence the substr(21) in the tests.
  const std::string_view shape = "dddd-dd-ddTdd:dd:ddZ ";
  // Keeps line[i] within range below.
  if (line.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool fits = shape[i] == 'd' ? line[i] >= '0' && line[i] <= '9' : line[i] == shape[i];
    if (!fits) return false;
  }
  return true;
}

// Only the permission bits are kept, without the file type. A path that cannot be read gives 0,
// which matches none of the modes expected here.
unsigned mode_of(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(ErrorLogPath, StateHomeWhenAbsoluteElseUnderHome) {
  const struct {
    const char* xdg_state_home;
    const char* home;
    std::optional<fs::path> path;
  } cases[] = {
      {"/state", "/home/ann", "/state/quillon/log"},
      {"state", "/home/ann", "/home/ann/.local/state/quillon/log"},  // a relative value is ignored
      {"", "/home/ann", "/home/ann/.local/state/quillon/log"},
      {nullptr, "/home/ann", "/home/ann/.local/state/quillon/log"},
      {nullptr, "home/ann", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    // A std::string must not be built from a null pointer, so an unset variable is named in words.
    SCOPED_TRACE(std::string(c.xdg_state_home ? c.xdg_state_home : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(error_log_path(c.xdg_state_home, c.home), c.path);
  }
}

TEST(FileErrorLog, AppendsOneLinePerErrorInPrivateDirectories) {
  TempDir dir;
  const fs::path file = dir.path() / "state" / "quillon" / "log";
  FileErrorLog log(file, "geometry-drills");
  log.record("Disk error", "read /x: Input/output error");
  // The newline and the escape character must each come out as one question mark; a newline let
  // through would also make a third line.
  log.record("General DOS error", "std::logic_error: two\nlines\x1b[2J");
  const std::vector<std::string> lines = lines_of(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(stamped(lines[0])) << lines[0];
  EXPECT_EQ(lines[0].substr(21), "geometry-drills: Disk error: read /x: Input/output error");
  EXPECT_EQ(lines[1].substr(21), "geometry-drills: General DOS error: std::logic_error: two?lines?[2J")
      << "control characters never reach the file";
  // Neither directory exists before the first record, so these are the modes the log itself gives
  // them.
  EXPECT_EQ(mode_of(dir.path() / "state"), 0700u);
  EXPECT_EQ(mode_of(dir.path() / "state" / "quillon"), 0700u);
  EXPECT_EQ(mode_of(file), 0600u);
}

TEST(FileErrorLog, TheNextLineIsNeverGluedOntoATornOne) {
  TempDir dir;
  const fs::path file = dir.path() / "log";
  FileErrorLog log(file, "quillon");
  log.record("Disk error", "first");
  // The temporary stream closes at the end of this statement, so the torn text, with no newline,
  // is on disk before the next record.
  std::ofstream(file, std::ios::app) << "2026-03-14T09:26:53Z quillon: Disk er";  // cut short by a full disk
  log.record("Disk error", "second");
  const std::vector<std::string> lines = lines_of(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "2026-03-14T09:26:53Z quillon: Disk er");
  EXPECT_EQ(lines[2].substr(21), "quillon: Disk error: second");
}

// Under a file size limit at the log's size (after a torn line, whose
// closing does not fit) or just past it, no line is begun: the log stays
// as it was.
TEST(FileErrorLog, ALineTheFileSizeLimitWouldCutIsNotBegun) {
  TempDir dir;
  const fs::path file = dir.path() / "log";
  FileErrorLog log(file, "quillon");
  log.record("Disk error", "first");
  // The order matters: the torn text is added to the same file, which the first round must have
  // left unchanged.
  for (const bool torn : {false, true}) {
    SCOPED_TRACE(torn ? "after a torn line" : "after a whole line");
    if (torn) std::ofstream(file, std::ios::app) << "2026-03-14T09:26:53Z quillon: Disk er";
    const std::uintmax_t before = fs::file_size(file);
    // The limit is set in a child process because it applies to the whole process, and a lowered
    // hard limit cannot be raised again without privileges.
    const pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      // One byte of room after a whole line, none after a torn one, where even the closing newline
      // must not be written.
      const rlim_t most = before + (torn ? 0 : 1);
      const rlimit limit{most, most};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(100);
      log.record("Disk error", "second");
      ::_exit(0);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(fs::file_size(file), before);
  }
}

TEST(FileErrorLog, KeepsOnlyTheNewestLinesOnceItWouldPassItsLimit) {
  TempDir dir;
  const fs::path file = dir.path() / "log";
  FileErrorLog log(file, "quillon");
  // An entry with a three-digit number takes 460 bytes with its newline, so 400 of them far
  // outgrow what the log may keep.
  const std::string filler(400, 'x');
  constexpr int count = 400;  // about 180 KiB in all
  for (int i = 0; i < count; ++i) {
    log.record("General DOS error", "entry " + std::to_string(i) + " " + filler);
    // Checked after every record, so passing the limit even once fails at that entry.
    ASSERT_LE(fs::file_size(file), FileErrorLog::size_limit) << i;
  }
  const std::vector<std::string> lines = lines_of(file);
  ASSERT_FALSE(lines.empty());
  EXPECT_GE(fs::file_size(file), FileErrorLog::kept_tail / 2);
  // Whole lines, oldest dropped, none lost between the first kept and the last.
  const int first = count - static_cast<int>(lines.size());
  EXPECT_GT(first, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(stamped(lines[i])) << "a cut-off line: " << lines[i].substr(0, 60);
    // The blank and x after the number keep entry 30 from matching entry 300.
    EXPECT_NE(lines[i].find(": entry " + std::to_string(first + static_cast<int>(i)) + " x"), std::string::npos)
        << lines[i].substr(0, 60);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "no file left over";
}

TEST(FileErrorLog, ALogThatCannotBeWrittenIsSkippedWithoutBlocking) {
  TempDir dir;
  const fs::path plain = dir.add_file("plain");
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  dir.add_dir("a-directory");
  fs::create_symlink(dir.path() / "elsewhere", dir.path() / "link");
  // In turn: a parent that is a regular file, a pipe without a reader, on which a plain open for
  // writing would wait forever, a directory, and a link to a missing target.
  for (const fs::path& file : {plain / "log", fifo, dir.path() / "a-directory", dir.path() / "link"}) {
    SCOPED_TRACE(file.string());
    FileErrorLog(file, "quillon").record("Disk error", "details");  // returns, and throws nothing
  }
  EXPECT_FALSE(fs::exists(dir.path() / "elsewhere")) << "a link is not followed";
  FileErrorLog(std::nullopt, "quillon").record("Disk error", "details");
}

// What the student sees as "General DOS error" keeps its cause in the log.
TEST(FileErrorLog, AFailedStartKeepsTheSystemsReason) {
  TempDir dir;
  // The content has no format the system can execute, so execve fails with the reason expected
  // below.
  dir.add_file("quillon", true, "neither a binary nor a script\n");
  ExecHandover handover(dir.path(), {}, {});
  FileErrorLog log(dir.path() / "log", "geometry-drills");
  try {
    handover.start("QUILLON", CommonBlock{});
    FAIL() << "started";
  } catch (const SuiteError& e) {
    record_error(log, "General DOS error", e);
  }
  const std::vector<std::string> lines = lines_of(dir.path() / "log");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(21),
            "geometry-drills: General DOS error: execve " + (dir.path() / "quillon").string() + ": Exec format error");
}

}  // namespace
}  // namespace platform
