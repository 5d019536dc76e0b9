// The careful file handling's lock and line end, on real files.
#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/handover/temp_dir.h"
#include "tests/support/file_text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

using testing_support::text_of;

// A lock lasts as long as its FileLock object, so the inner block's end is what frees the file.
TEST(FileLock, OneHolderAtATime) {
  TempDir dir;
  const fs::path lock_file = dir.path() / "lock";
  {
    const FileLock first(lock_file, milliseconds{0});
    ASSERT_TRUE(first.held());
    // The refusal comes within a single process: the lock belongs to the object, not to the
    // process as a whole.
    EXPECT_FALSE(FileLock(lock_file, milliseconds{0}).held());
    EXPECT_FALSE(FileLock(lock_file, milliseconds{5}).held()) << "not had after a wait either";
  }
  EXPECT_TRUE(FileLock(lock_file, milliseconds{0}).held()) << "let go with the first";
  EXPECT_EQ(text_of(lock_file), "") << "the lock file stays, empty";
}

TEST(FileLock, ALinkOrADirectoryInItsPlaceIsNeverLocked) {
  TempDir dir;
  const fs::path target = dir.path() / "target";
  // The target does not exist, so opening through the link to create a lock file would bring it
  // into being, which the check below would notice.
  fs::create_symlink(target, dir.path() / "link");
  EXPECT_FALSE(FileLock(dir.path() / "link", milliseconds{0}).held());
  EXPECT_FALSE(fs::exists(target)) << "the link is not followed";
  dir.add_dir("a-directory");
  EXPECT_FALSE(FileLock(dir.path() / "a-directory", milliseconds{0}).held());
}

// A write cut short by a full disk leaves a torn line whose line end failed
// too; the next line must not be glued onto it.
TEST(EndLastLine, AFileThatDoesNotEndWithALineEndGetsOne) {
  const struct {
    std::string before;
    std::string after;
  } cases[] = {
      {"", ""},
      {"whole\n", "whole\n"},
      {"whole\ntorn li", "whole\ntorn li\n"},
      {"x", "x\n"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const fs::path file = dir.add_file("file", false, c.before);
    // Reading is needed to see the last byte, and O_APPEND puts each write at the end wherever
    // that read left the offset.
    FileDescriptor fd(::open(file.c_str(), O_RDWR | O_APPEND | O_CLOEXEC));
    ASSERT_GE(fd.get(), 0);
    // True also where nothing had to be added: an empty file gets no line end, so "next" becomes
    // its first line, while "x" turns into "x\nnext\n".
    EXPECT_TRUE(end_last_line(fd.get())) << c.before;
    EXPECT_TRUE(write_all(fd.get(), "next\n"));
    EXPECT_EQ(text_of(file), c.after + "next\n") << c.before;
  }
}

TEST(EndLastLine, ADescriptorItCannotReadIsRefused) {
  TempDir dir;
  const fs::path file = dir.add_file("file", false, "torn");
  // Write-only, so the last byte cannot be seen: the call must fail and leave "torn" as it was,
  // not add a line end on a guess.
  FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  ASSERT_GE(fd.get(), 0);
  EXPECT_FALSE(end_last_line(fd.get()));
  EXPECT_EQ(text_of(file), "torn");
}

}  // namespace
}  // namespace platform
