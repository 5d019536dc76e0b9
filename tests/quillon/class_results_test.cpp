// The class directory read for --all: each file checked on its descriptor
// before a byte is read, one budget for the whole class, the lines read as
// they come, and one line naming the owners of whatever was left out.
#include "platform/class_results.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/results_file.h"
#include "quillon/results_command.h"
#include "tests/quillon/results_fixture.h"
#include "tests/quillon/temp_config_dir.h"

namespace quillon {
namespace {

using platform::ClassResults;
using platform::left_out_line;
using platform::read_class_results;

namespace fs = std::filesystem;

struct ClassResultsRead : ::testing::Test {
  TempConfigDir dir;
  fs::path class_dir = dir.root / "class";
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "a class directory is root's";
    fs::create_directories(class_dir);
  }
  fs::path add(const std::string& name, int results) {
    std::vector<platform::ResultRecord> records;
    for (int i = 0; i < results; ++i)
      records.push_back(result("2026-12-21T15:02:09Z", "geometry-drills", 1, "Circles", 10, 8, 80));
    write_results(class_dir / name, records);
    return class_dir / name;
  }
};

TEST_F(ClassResultsRead, AFileOverTheBudgetIsNotReadAndTheBudgetIsForTheWholeClass) {
  const std::uintmax_t line =
      platform::result_line(result("2026-12-21T15:02:09Z", "geometry-drills", 1, "Circles", 10, 8, 80)).size();
  const std::uintmax_t file = platform::results_version_line.size() + 1 + 10 * line;
  add("0", 10);
  add("1", 10);  // past what is left of the budget
  // A sparse file as large as a disk: left out on its size alone.
  const fs::path huge = add("2", 1);
  ::chown(huge.c_str(), 2, 0);
  ASSERT_EQ(::truncate(huge.c_str(), std::int64_t{1} << 40), 0);
  ::chown((class_dir / "1").c_str(), 1, 0);
  const ClassResults read = read_class_results(class_dir, file + file / 2);
  ASSERT_TRUE(read.read) << read.error;
  EXPECT_EQ(read.records.size(), 10u);
  EXPECT_EQ(read.left_out, 2);
  EXPECT_EQ(read.left_out_owners, (std::vector<std::string>{"bin", "daemon"}));
  using Reason = platform::LeftOutFile::Reason;
  EXPECT_EQ(read.left_out_files, (std::vector<platform::LeftOutFile>{{"1", 1, "daemon", Reason::over_budget},
                                                                     {"2", 2, "bin", Reason::over_budget}}));
}

// Each file left out is named with its owner and why, for a report that
// lists them.
TEST_F(ClassResultsRead, EachFileLeftOutIsNamedWithItsReason) {
  add("0", 1);
  add("notes", 1);
  const fs::path other_group = add("3", 1);
  ::chown(other_group.c_str(), 3, 3);
  fs::create_symlink(class_dir / "0", class_dir / "4");
  const fs::path newer = class_dir / "5";
  std::ofstream(newer) << "quillon-results 2\n";
  ::chown(newer.c_str(), 5, 0);
  const ClassResults read = read_class_results(class_dir);
  ASSERT_TRUE(read.read) << read.error;
  EXPECT_EQ(read.records.size(), 1u);
  using Reason = platform::LeftOutFile::Reason;
  EXPECT_EQ(read.left_out_files,
            (std::vector<platform::LeftOutFile>{{"3", 3, "sys", Reason::not_as_set_up},
                                                {"4", 0, "root", Reason::not_opened},
                                                {"5", 5, "games", Reason::newer_release},
                                                {"notes", 0, "root", Reason::not_named_after_a_user}}));
  EXPECT_EQ(read.left_out, 4);
}

TEST_F(ClassResultsRead, TheLargestFilesAreTheOnesTheBudgetLeavesOut) {
  // Ten students played far more than the ten others, whose files are read
  // whatever order the directory lists them in.
  std::uintmax_t small = 0, big = 0;
  for (unsigned uid = 1; uid <= 20; ++uid) {
    const fs::path file = add(std::to_string(uid), uid <= 10 ? 1 : 20);
    ::chown(file.c_str(), uid, 0);
    (uid <= 10 ? small : big) += fs::file_size(file);
  }
  const ClassResults read = read_class_results(class_dir, small + big / 10 - 1);
  EXPECT_EQ(read.records.size(), 10u);
  EXPECT_EQ(read.left_out, 10);
}

TEST_F(ClassResultsRead, TenThousandFilesLeftOutMakeOneLine) {
  add("0", 1);
  for (int i = 0; i < 10000; ++i) {
    const fs::path planted = class_dir / ("p" + std::to_string(i));
    const int fd = ::open(planted.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ::chown(planted.c_str(), 1 + i % 2, 0);
  }
  const fs::path conf = dir.root / "quillon.conf";
  std::ofstream(conf) << "results_directory = " << class_dir.string() << "\n";
  std::ostringstream out, err;
  EXPECT_EQ(print_results(ResultsOptions{true, false, {.all = true}}, {std::nullopt, conf}, out, err), 0);
  const std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "the header and root's result";
  EXPECT_EQ(err.str(), "quillon: left out 10000 files of the class, owned by bin, daemon\n");
}

TEST_F(ClassResultsRead, LinesOfAnyLengthAreReadAsTheyComeAndALongOneIsDamaged) {
  const fs::path file = add("0", 3000);  // past one buffer of the reading
  std::ofstream(file, std::ios::app) << std::string(1 << 20, 'x') << "\n"
                                     << platform::result_line(
                                            result("2026-12-22T15:02:09Z", "trig-drills", 1, "Last", 1, 1, 100));
  const ClassResults read = read_class_results(class_dir);
  ASSERT_EQ(read.records.size(), 3001u);
  EXPECT_EQ(read.records.back().topic, "Last");
  EXPECT_EQ(read.records.back().user, "root") << "the file's user";
  EXPECT_EQ(read.left_out, 0);
}

// A student's file with lines no drill program wrote whole: each file's
// count in what the reading gives back and on a line of stderr, so that a
// teacher sees what was skipped and whose file it was in.
TEST_F(ClassResultsRead, DamagedLinesAreCountedForEachFileAndItsOwnerNamed) {
  const std::string sound = platform::result_line(result("2026-12-22T15:02:09Z", "trig-drills", 1, "Last", 1, 1, 100));
  add("0", 2);
  const fs::path edited = add("1", 1);
  ::chown(edited.c_str(), 1, 0);
  std::ofstream(edited, std::ios::app) << "500 answered, 100 %\n"
                                       << "2026-12-22T15:02:09Z\tben\ttrig-drills\t1\tLast\t1\t2\t100\t1\t0\n"
                                       << sound << std::string(5000, 'x') << "\n"
                                       << sound.substr(0, 30);  // torn at the end
  const fs::path one = add("2", 1);
  ::chown(one.c_str(), 2, 0);
  std::ofstream(one, std::ios::app) << "garbage\n";
  const ClassResults read = read_class_results(class_dir);
  ASSERT_TRUE(read.read) << read.error;
  EXPECT_EQ(read.records.size(), 5u);
  EXPECT_EQ(read.left_out, 0);
  EXPECT_EQ(read.damaged, (std::vector<platform::DamagedFile>{{2, "bin", 1}, {1, "daemon", 4}}));

  const fs::path conf = dir.root / "quillon.conf";
  std::ofstream(conf) << "results_directory = " << class_dir.string() << "\n";
  std::ostringstream out, err;
  EXPECT_EQ(print_results(ResultsOptions{true, false, {.all = true}}, {std::nullopt, conf}, out, err), 0);
  EXPECT_EQ(err.str(),
            "quillon: 1 damaged line skipped in the file of user bin\n"
            "quillon: 4 damaged lines skipped in the file of user daemon\n");
}

TEST(LeftOutLine, NamesAsManyOwnersAsFitIn79Columns) {
  ClassResults read;
  read.left_out = 1;
  read.left_out_owners = {"ben"};
  EXPECT_EQ(left_out_line(read), "quillon: left out 1 file of the class, owned by ben");
  read.left_out = 40;
  read.left_out_owners.clear();
  for (int i = 0; i < 20; ++i) read.left_out_owners.push_back("student" + std::to_string(i));
  const std::string line = left_out_line(read);
  EXPECT_LE(line.size(), 79u) << line;
  EXPECT_EQ(line, "quillon: left out 40 files of the class, owned by student0 and 19 more");
  read.left_out_owners = {std::string(70, 'a')};
  EXPECT_EQ(left_out_line(read), "quillon: left out 40 files of the class, owned by 1 user");
}

}  // namespace
}  // namespace quillon
