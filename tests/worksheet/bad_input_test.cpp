// Bad input to the worksheet program: one line on stderr, exit status 2, and
// nothing left behind: no new file, no temporary file, the old sheet of that
// name as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "tests/handover/temp_dir.h"
#include "tests/worksheet/pdf_reading.h"
#include "worksheet/command_line.h"

namespace {

// Runs the worksheet program with tables of argument lists and compares its exit status, its
// stderr and the files around it with what each row expects. The table-driven tests share one
// order: fill a new temporary directory, take a snapshot of it, run the program there, then
// compare. The snapshots hold names, or kinds and permissions, but not bytes, so file contents are
// checked apart from them. The last tests send the output to a file, a terminal or a device
// instead. In this struct's first table the message lacks the program's name and the newline; in
// the second it is the whole stderr text.
struct BadInput {
  std::vector<std::string> args;
  std::string message;  // after "quillon-worksheet: "
};

// The walk is recursive, so a file left in a subdirectory shows too, and the set makes the
// unspecified order of the iteration irrelevant. relative() resolves symbolic links, so this suits
// only directories without them; the test with links takes its own snapshot.
std::set<std::string> entries(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    names.insert(std::filesystem::relative(e.path(), dir).string());
  }
  return names;
}

// A file that cannot be opened reads as an empty string, so a comparison with non-empty text fails
// for a missing file as well as for a changed one.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BadInput, OneLineExitTwoAndNothingLeftBehind) {
  // Numbers are tried just outside their range where there is one: 0 and 201 for 1 to 200, topic 3
  // where 2 is the last, a title of 81 characters for 80. Where -o can be given without being the
  // fault itself, it names old.pdf, which exists, so a sheet written in spite of the error would
  // show in its contents.
  const std::vector<BadInput> cases{
      {{"--module", "algebra", "--topic", "1", "-o", "old.pdf"}, "unknown module 'algebra' (see --help)"},
      {{"--module", "fraction", "--topic", "3", "-o", "old.pdf"}, "--topic for fraction takes 1 to 2, not '3'"},
      {{"--module", "geometry", "--topic", "0", "-o", "old.pdf"}, "--topic for geometry takes 1 to 4, not '0'"},
      {{"--module", "geometry", "--topic", "1", "--problems", "0", "-o", "old.pdf"},
       "--problems takes 1 to 200, not '0'"},
      {{"--module", "geometry", "--topic", "1", "--problems=201", "-o", "old.pdf"},
       "--problems takes 1 to 200, not '201'"},
      {{"--module", "geometry", "--topic", "1", "--problems", "twelve", "-o", "old.pdf"},
       "--problems takes 1 to 200, not 'twelve'"},
      {{"--module", "geometry", "--topic", "1", "--seed", "-4", "-o", "old.pdf"},
       "--seed takes 0 to 2147483647, not '-4'"},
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
  };
  for (const BadInput& c : cases) {
    // A new directory for each case keeps anything one run leaves behind out of the next case's
    // snapshot.
    TempDir dir;
    dir.add_file("old.pdf", false, "the sheet of last week\n");
    dir.add_file("a-file");
    dir.add_dir("a-directory");
    const std::set<std::string> before = entries(dir.path());
    const worksheet_testing::ProgramRun run = worksheet_testing::run_worksheet(c.args, dir.path());
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.stderr_text, "quillon-worksheet: " + c.message + "\n");
    // The text still ends in its newline here, hence one more than a bare line is allowed.
    EXPECT_LE(worksheet::columns_of(run.stderr_text), worksheet::max_line_columns + 1) << c.message;
    EXPECT_EQ(entries(dir.path()), before) << c.message;
    EXPECT_EQ(contents(dir.path() / "old.pdf"), "the sheet of last week\n") << c.message;
  }
}

// A long value or file name is shown whole: the message goes on over as
// many lines as it needs, none wider than 79 columns, the later ones
// indented.
TEST(BadInput, ALongNameIsShownWholeOverLines) {
  // With "/sheet.pdf" this makes 68 characters. After the indent of 2, the colon and " No such"
  // bring the line to exactly 79 columns, so "file or directory" has to go on the next one.
  const std::string long_dir = "missing/" + std::string(50, 'm');
  // Too long for any single line, so the value itself must be split: the indent, the quote and 76
  // digits fill 79 columns, and the other 14 digits follow on a line of their own.
  const std::string seed(90, '9');
  // These messages are complete, with the program's name and the expected line breaks. The last
  // one is the counterexample: at 75 columns it must stay on one line.
  const std::vector<BadInput> cases{
      {{"--module", "geometry", "--topic", "1", "--seed", seed, "-o", "old.pdf"},
       "quillon-worksheet: --seed takes 0 to 2147483647, not\n  '" + seed.substr(0, 76) + "\n  " + seed.substr(76) +
           "'\n"},
      {{"--module", "geometry", "--topic", "1", "-o", long_dir + "/sheet.pdf"},
       "quillon-worksheet: cannot write\n  " + long_dir + "/sheet.pdf: No such\n  file or directory\n"},
      {{"--module", "geometry", "--topic", "1", "-o", "old.pdf", "a-rather-long-second-file-name.pdf"},
       "quillon-worksheet: unexpected argument 'a-rather-long-second-file-name.pdf'\n"},
  };
  for (const BadInput& c : cases) {
    TempDir dir;
    dir.add_file("old.pdf", false, "the sheet of last week\n");
    const std::set<std::string> before = entries(dir.path());
    const worksheet_testing::ProgramRun run = worksheet_testing::run_worksheet(c.args, dir.path());
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.stderr_text, c.message);
    std::istringstream lines(run.stderr_text);
    // getline drops the newline, so each line is held to the limit itself, without the extra
    // column of the test above.
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(worksheet::columns_of(line), worksheet::max_line_columns) << line;
    }
    EXPECT_EQ(entries(dir.path()), before) << c.message;
    EXPECT_EQ(contents(dir.path() / "old.pdf"), "the sheet of last week\n") << c.message;
  }
}

TEST(BadInput, AGoodSheetReplacesTheOldOneAndKeepsItsPermissions) {
  TempDir dir;
  const std::filesystem::path old = dir.add_file("old.pdf", false, "the sheet of last week\n");
  // 0640 differs from the 0644 a new file usually gets under the common umask of 022, so
  // permissions that were not carried over would show.
  std::filesystem::permissions(old, std::filesystem::perms(0640));
  const worksheet_testing::ProgramRun run =
      worksheet_testing::run_worksheet({"--module", "geometry", "--topic", "1", "-o", "old.pdf"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(contents(old).substr(0, 5), "%PDF-");
  EXPECT_EQ(std::filesystem::status(old).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"old.pdf"}));
}

// The -o targets: only a regular file that may be written is replaced (it
// keeps its permissions); a link is written through to its target, which
// it still names; anything else is refused with exit status 2 and stays.
TEST(OutputTarget, OnlyAWritableRegularFileIsReplacedAndALinkIsFollowed) {
  namespace fs = std::filesystem;
  // An empty message selects the checks for a written sheet; only then is the last field read. For
  // a link that field names the target, not the link.
  struct Target {
    std::string name;
    std::function<bool(const TempDir&)> make;  // false: cannot be made here
    std::string message;                       // empty: the sheet is written
    std::string written;                       // the file that gets the PDF
  };
  // The returned lambda runs after this call has ended, so it copies the pointer and the mode; the
  // names passed are string literals and outlive it. Setting the mode after the file is made keeps
  // the umask out of it.
  auto file = [](const char* name, int mode) {
    return [=](const TempDir& d) {
      fs::permissions(d.add_file(name, false, "old\n"), fs::perms(mode));
      return true;
    };
  };
  // The target is stored as plain text and resolved from the link's own directory. It need not
  // exist, which allows both the dangling link and the one that names itself.
  auto link = [](const char* name, const char* to) {
    return [=](const TempDir& d) {
      fs::create_symlink(to, d.path() / name);
      return true;
    };
  };
  const std::vector<Target> targets{
      {"sheet.pdf", file("sheet.pdf", 0640), "", "sheet.pdf"},
      {"new.pdf", [](const TempDir&) { return true; }, "", "new.pdf"},
      {"ro.pdf", file("ro.pdf", 0444), "cannot write ro.pdf: it is read-only", ""},
      {"fifo", [](const TempDir& d) { return ::mkfifo((d.path() / "fifo").c_str(), 0666) == 0; },
       "cannot write fifo: it is not a regular file", ""},
      {"link.pdf", [&](const TempDir& d) { return file("sheet.pdf", 0640)(d) && link("link.pdf", "sheet.pdf")(d); }, "",
       "sheet.pdf"},
      {"dangling.pdf", link("dangling.pdf", "sub/made.pdf"), "", "sub/made.pdf"},
      {"to-ro.pdf", [&](const TempDir& d) { return file("ro.pdf", 0444)(d) && link("to-ro.pdf", "ro.pdf")(d); },
       "cannot write to-ro.pdf: its target ro.pdf is read-only", ""},
      {"to-dir.pdf", link("to-dir.pdf", "sub"), "cannot write to-dir.pdf: its target sub is a directory", ""},
      {"to-dir-slash.pdf", link("to-dir-slash.pdf", "sub/"),
       "cannot write to-dir-slash.pdf: its target sub is a directory", ""},
      {"loop.pdf", [&](const TempDir& d) { return link("loop.pdf", "loop.pdf")(d); },
       "cannot write loop.pdf: Too many levels of symbolic links", ""},
      {"a-directory",
       [](const TempDir& d) {
         d.add_dir("a-directory");
         return true;
       },
       "cannot write a-directory: it is a directory", ""},
      {".", [](const TempDir&) { return true; }, "cannot write .: it is a directory", ""},
      {"null",
       [](const TempDir& d) {
         // The user is tested first, so mknod is not even tried without root; the false result
         // makes the loop skip the case.
         return ::geteuid() == 0 && ::mknod((d.path() / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
       },
       "cannot write null: it is not a regular file", ""},
  };
  for (const Target& t : targets) {
    TempDir dir;
    // Made for every case, since the dangling link needs a parent directory for sub/made.pdf and
    // two other links point at the directory itself.
    dir.add_dir("sub");
    if (!t.make(dir)) {
      std::cout << "[  SKIPPED ] -o " << t.name << ": cannot be made here (a device node needs root)\n";
      continue;
    }
    // symlink_status describes a link itself, not its target, so a link replaced by a regular file
    // changes the map. Only the top level is listed: sub/made.pdf never becomes a key.
    auto kinds = [&] {
      std::map<std::string, std::pair<fs::file_type, fs::perms>> all;
      for (const auto& e : fs::directory_iterator(dir.path())) {
        all[e.path().filename().string()] = {e.symlink_status().type(), e.symlink_status().permissions()};
      }
      return all;
    };
    const auto before = kinds();
    const worksheet_testing::ProgramRun run = worksheet_testing::run_worksheet(
        {"--module", "geometry", "--topic", "1", "--problems", "2", "-o", t.name}, dir.path());
    if (t.message.empty()) {
      EXPECT_EQ(run.status, 0) << t.name << ": " << run.stderr_text;
      EXPECT_EQ(contents(dir.path() / t.written).substr(0, 5), "%PDF-") << t.name;
      EXPECT_EQ(fs::symlink_status(dir.path() / t.written).type(), fs::file_type::regular) << t.name;
      // new.pdf and sub/made.pdf have no entry from before the run, so there are no old
      // permissions to compare; sheet.pdf must still have its 0640.
      if (before.count(t.written)) {
        EXPECT_EQ(fs::status(dir.path() / t.written).permissions(), before.at(t.written).second) << t.name;
      }
      if (t.written != t.name) {
        EXPECT_TRUE(fs::is_symlink(dir.path() / t.name)) << t.name << " is no longer a link";
      }
    } else {
      EXPECT_EQ(run.status, 2) << t.name;
      EXPECT_EQ(run.stderr_text, "quillon-worksheet: " + t.message + "\n");
      EXPECT_EQ(kinds(), before) << t.name;
      for (const auto& [name, kind] : before) {
        // Reading is limited to regular files because opening a FIFO with no writer would block.
        // Each regular file in the refused cases was made with "old\n".
        if (kind.first == fs::file_type::regular) {
          EXPECT_EQ(contents(dir.path() / name), "old\n") << name;
        }
      }
    }
  }
}

// "-o -" writes the PDF to standard output (a pipe or a file), never to a
// terminal, and never makes a file named "-".
TEST(OutputTarget, ADashIsTheStandardOutputButNeverATerminal) {
  TempDir dir;
  const std::vector<std::string> args{"--module", "geometry", "--topic", "1", "--problems", "2", "-o", "-"};
  const worksheet_testing::ProgramRun to_file = worksheet_testing::run_worksheet(args, dir.path(), {}, "piped.pdf");
  EXPECT_EQ(to_file.status, 0) << to_file.stderr_text;
  EXPECT_EQ(contents(dir.path() / "piped.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"piped.pdf"}));

  // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
  // grantpt and unlockpt must come before the other side is opened by its ptsname, and this
  // descriptor stays open until the run is over.
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const worksheet_testing::ProgramRun to_terminal =
      worksheet_testing::run_worksheet(args, dir.path(), {}, ::ptsname(terminal));
  ::close(terminal);
  EXPECT_EQ(to_terminal.status, 2);
  EXPECT_EQ(to_terminal.stderr_text,
            "quillon-worksheet: not written to the standard output, which is a terminal:\n"
            "  send it down a pipe (to lp, say) or into a file\n");
  EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"piped.pdf"}));
}

// Whatever the program prints is checked: a write that fails (a full disk)
// ends it with exit status 1 and one line on stderr. Every line fits in 79
// columns.
TEST(ProgramOutput, AFailedWriteExitsOneAndEveryLineFits) {
  TempDir dir;
  for (const char* option : {"--help", "--version"}) {
    // Every write to /dev/full fails with "no space left", which stands in for a full disk without
    // filling one.
    const worksheet_testing::ProgramRun full = worksheet_testing::run_worksheet({option}, dir.path(), {}, "/dev/full");
    EXPECT_EQ(full.status, 1) << option;
    EXPECT_EQ(full.stderr_text, "quillon-worksheet: cannot write the standard output: No space left on device\n")
        << option;
    // The same option with an ordinary file ends in 0, which ties the status 1 above to the failed
    // write.
    EXPECT_EQ(worksheet_testing::run_worksheet({option}, dir.path(), {}, "out.txt").status, 0);
    std::istringstream lines(contents(dir.path() / "out.txt"));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      EXPECT_LE(worksheet::columns_of(line), worksheet::max_line_columns) << line;
    }
    // Empty output would pass the width check without a single comparison, so at least one line is
    // required.
    EXPECT_GE(count, 1);
  }
  // A message that cannot be written: status 1, not 2.
  EXPECT_EQ(worksheet_testing::run_worksheet({"--colour"}, dir.path(), {}, "/dev/null", "/dev/full").status, 1);
}

}  // namespace
