// The tree `cmake --install` makes under a DESTDIR: the suite's programs in
// libexec/quillon, bin/quillon a relative link to the main menu program, and
// the suite working through the link as it does in the build tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/install/suite_programs.h"
#include "tests/suite/program_checks.h"

namespace {

const std::filesystem::path root = INSTALL_ROOT;
const std::filesystem::path suite_dir = root / "usr/libexec/quillon";

TEST(InstalledTree, TheProgramsAreInTheSuitesDirectoryAndLinkedFromBin) {
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(suite_dir)) found.insert(entry.path().filename());
  const std::vector<std::string> programs = suite_programs();
  EXPECT_EQ(found, std::set<std::string>(programs.begin(), programs.end()));
  const std::filesystem::path link = root / "usr/bin/quillon";
  ASSERT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::read_symlink(link), "../libexec/quillon/quillon") << "relative, so that DESTDIR moves";
}

// The student's way in: quillon on PATH is the link; the programs find one
// another in the directory of the program the link leads to.
TEST(InstalledTree, TheMainMenuThroughTheLinkHandsOverAndBack) {
  expect_round_trip_through_geometry((root / "usr/bin/quillon").string());
}

TEST(InstalledTree, ADrillProgramStartedByHandEndsAtOnce) {
  for (const std::string& program : suite_programs()) {
    if (!program.ends_with("-drills")) continue;
    SCOPED_TRACE(program);
    expect_ends_at_once_untouched((suite_dir / program).string());
  }
}

}  // namespace
