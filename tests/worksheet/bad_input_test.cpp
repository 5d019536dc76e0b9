// Bad input to the worksheet program: one line on stderr, exit status 2, and
// nothing left behind: no new file, no temporary file, the old sheet of that
// name as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/handover/temp_dir.h"
#include "tests/worksheet/pdf_reading.h"

namespace {

struct BadInput {
  std::vector<std::string> args;
  std::string message;  // after "quillon-worksheet: "
};

std::set<std::string> entries(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    names.insert(std::filesystem::relative(e.path(), dir).string());
  }
  return names;
}

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BadInput, OneLineExitTwoAndNothingLeftBehind) {
  const std::vector<BadInput> cases{
      {{"--module", "algebra", "--topic", "1", "-o", "old.pdf"},
       "--module takes intro, polynomial, linear, fraction, trig or geometry, not 'algebra'"},
      {{"--module", "fraction", "--topic", "3", "-o", "old.pdf"},
       "--topic for fraction takes a whole number from 1 to 2, not '3'"},
      {{"--module", "geometry", "--topic", "0", "-o", "old.pdf"},
       "--topic for geometry takes a whole number from 1 to 4, not '0'"},
      {{"--module", "geometry", "--topic", "1", "--problems", "0", "-o", "old.pdf"},
       "--problems takes a whole number from 1 to 200, not '0'"},
      {{"--module", "geometry", "--topic", "1", "--problems=201", "-o", "old.pdf"},
       "--problems takes a whole number from 1 to 200, not '201'"},
      {{"--module", "geometry", "--topic", "1", "--problems", "twelve", "-o", "old.pdf"},
       "--problems takes a whole number from 1 to 200, not 'twelve'"},
      {{"--module", "geometry", "--topic", "1", "--seed", "-4", "-o", "old.pdf"},
       "--seed takes a whole number from 0 to 2147483647, not '-4'"},
      {{"--module", "geometry", "--topic", "1", "--paper", "legal", "-o", "old.pdf"},
       "--paper takes a4 or letter, not 'legal'"},
      {{"--module", "geometry", "--topic", "1", "--key-only", "--no-key", "-o", "old.pdf"},
       "--key-only and --no-key exclude each other"},
      {{"--module", "geometry", "--topic", "1"}, "-o FILE.pdf is needed"},
      {{"--topic", "1", "-o", "old.pdf"}, "--module NAME is needed"},
      {{"--module", "geometry", "-o", "old.pdf"}, "--topic N is needed"},
      {{"--module", "geometry", "--topic", "1", "--colour", "-o", "old.pdf"}, "unknown option '--colour'"},
      {{"--module", "geometry", "--topic", "1", "-o", "old.pdf", "extra"}, "unexpected argument 'extra'"},
      {{"--module", "geometry", "--topic", "1", "--topic", "2", "-o", "old.pdf"}, "--topic is given twice"},
      {{"--module", "geometry", "--topic", "1", "--title", std::string(81, 'T'), "-o", "old.pdf"},
       "--title takes printable text of at most 80 characters"},
      {{"--module", "geometry", "--topic", "1", "--title", "Tab\there", "-o", "old.pdf"},
       "--title takes printable text of at most 80 characters"},
      // Outputs that cannot be written: the sheet is made, then not kept.
      {{"--module", "geometry", "--topic", "1", "-o", "missing/sheet.pdf"},
       "cannot write missing/sheet.pdf: No such file or directory"},
      {{"--module", "geometry", "--topic", "1", "-o", "a-file/sheet.pdf"},
       "cannot write a-file/sheet.pdf: Not a directory"},
      {{"--module", "geometry", "--topic", "1", "-o", "a-directory"}, "cannot write a-directory: Is a directory"},
  };
  for (const BadInput& c : cases) {
    TempDir dir;
    dir.add_file("old.pdf", false, "the sheet of last week\n");
    dir.add_file("a-file");
    dir.add_dir("a-directory");
    const std::set<std::string> before = entries(dir.path());
    const worksheet_testing::ProgramRun run = worksheet_testing::run_worksheet(c.args, dir.path());
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.stderr_text, "quillon-worksheet: " + c.message + "\n");
    EXPECT_EQ(entries(dir.path()), before) << c.message;
    EXPECT_EQ(contents(dir.path() / "old.pdf"), "the sheet of last week\n") << c.message;
  }
}

TEST(BadInput, AGoodSheetReplacesTheOldOneAndKeepsItsPermissions) {
  TempDir dir;
  const std::filesystem::path old = dir.add_file("old.pdf", false, "the sheet of last week\n");
  std::filesystem::permissions(old, std::filesystem::perms(0640));
  const worksheet_testing::ProgramRun run =
      worksheet_testing::run_worksheet({"--module", "geometry", "--topic", "1", "-o", "old.pdf"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(contents(old).substr(0, 5), "%PDF-");
  EXPECT_EQ(std::filesystem::status(old).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"old.pdf"}));
}

}  // namespace
