/*
 * Tests ExecHandover from looking up a program to replacing the process with it. The failing cases
 * run inside the test process, since a failed start() throws and leaves the process in place. The
 * succeeding ones need a forked child, which becomes the probe and reports through a pipe what
 * reached it. Small helpers build the directory for each case and count the terminal hooks.
 */
#include "platform/real/handover/exec_handover.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/fake/sample_block.h"
#include "tests/handover/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

enum class Made { file, dir, link_to_nothing };
struct Entry {
  std::string name;
  Made made = Made::file;
};

// The link's target, "missing", is a name no case creates, so the link dangles: it is listed in
// the directory but leads to no file.
void make(const TempDir& dir, const Entry& entry) {
  switch (entry.made) {
    case Made::file:
      dir.add_file(entry.name);
      break;
    case Made::dir:
      dir.add_dir(entry.name);
      break;
    case Made::link_to_nothing:
      fs::create_symlink(dir.path() / "missing", dir.path() / entry.name);
      break;
  }
}

TEST(FileExists, MatchesTheNameWithAnyExtensionInAnyCase) {
  const struct {
    const char* title;
    std::vector<Entry> entries;
    bool found;
  } cases[] = {
      {"upper case, no extension", {{"QUILLON"}}, true},
      {"lower case, no extension", {{"quillon"}}, true},
      {"lower case with .exe", {{"quillon.exe"}}, true},
      {"upper case with .BAT", {{"QUILLON.BAT"}}, true},
      {"mixed case", {{"Quillon.Exe"}}, true},
      {"a directory of that name", {{"QUILLON", Made::dir}}, false},
      {"a directory, and a file further on", {{"QUILLON", Made::dir}, {"quillon.bat"}}, true},
      {"a link to nothing", {{"quillon", Made::link_to_nothing}}, false},
      {"a longer name", {{"quillonx"}}, false},
      {"a longer name with a hyphen", {{"quillon-old"}}, false},
      {"a shorter name", {{"quillo.exe"}}, false},
      {"a hidden file", {{".quillon"}}, false},
      {"other programs only", {{"geometry-drills"}, {"trig-drills"}}, false},
      {"nothing", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    for (const Entry& entry : c.entries) make(dir, entry);
    ExecHandover handover(dir.path(), {}, {});
    // The files made here have mode 0644, so existence alone counts. start() is stricter: it wants
    // execute permission and does not accept a name with an extension.
    EXPECT_EQ(handover.file_exists("QUILLON"), c.found);
  }
}

TEST(FileExists, AnUnreachableDirectoryIsADriveNotReady) {
  TempDir dir;
  const fs::path not_a_dir = dir.add_file("plain");
  // One path does not exist and the other names a plain file; both must throw instead of answering
  // false.
  for (const fs::path& suite : {dir.path() / "gone", not_a_dir}) {
    SCOPED_TRACE(suite.string());
    ExecHandover handover(suite, {}, {});
    try {
      handover.file_exists("QUILLON");
      ADD_FAILURE() << "no error";
    } catch (const SuiteError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::drive_not_ready);
    }
  }
}

// Counts the calls of the terminal's two hooks.
struct Hooks {
  int before = 0;
  int after = 0;
  // Both lambdas capture this, so the Hooks object has to outlive the returned ExecHandover and
  // stay where it is.
  ExecHandover in(const fs::path& dir) {
    return ExecHandover(
        dir, [this] { ++before; }, [this] { ++after; });
  }
};

// Use it only for a start that must fail: a successful one would replace the test program itself.
// An empty result means that start() came back without a SuiteError.
std::optional<ErrorKind> start_error(ExecHandover& handover, std::string_view name) {
  try {
    handover.start(name, CommonBlock{});
  } catch (const SuiteError& e) {
    return e.kind();
  }
  return std::nullopt;
}

TEST(Start, AMissingProgramIsNotFoundAndLeavesTheTerminalAlone) {
  const struct {
    const char* title;
    std::string name;
    std::vector<Entry> entries;
  } cases[] = {
      {"an empty directory", "QUILLON", {}},
      {"a file of that name with an extension", "QUILLON", {{"QUILLON.BAT"}, {"quillon.exe"}}},
      {"a directory of that name", "QUILLON", {{"quillon", Made::dir}}},
      {"a link to nothing", "QUILLON", {{"quillon", Made::link_to_nothing}}},
      {"a file without execute permission", "QUILLON", {{"quillon"}}},
      {"a name that leaves the directory", "../quillon", {}},
      {"an empty name", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    dir.add_file("quillon", true);  // beside the suite's directory, never inside it
    dir.add_dir("suite");
    for (const Entry& entry : c.entries) make(dir, {"suite/" + entry.name, entry.made});
    Hooks hooks;
    ExecHandover handover = hooks.in(dir.path() / "suite");
    // For "../quillon" the path suite/../quillon does lead to an executable file, so the name
    // itself has to be refused. Letting it through to the exec would run the hooks and end in
    // another kind, as the next test shows for a file that is no program.
    EXPECT_EQ(start_error(handover, c.name), ErrorKind::file_not_found);
    EXPECT_EQ(hooks.before, 0);
    EXPECT_EQ(hooks.after, 0);
  }
}

TEST(Start, AFailedExecTakesTheTerminalBack) {
  TempDir dir;
  // Execute permission carries this file past the checks that stop the cases above, so the failure
  // comes from the exec itself, after the first hook has run.
  dir.add_file("quillon", true, "neither a binary nor a script\n");
  Hooks hooks;
  ExecHandover handover = hooks.in(dir.path());
  EXPECT_EQ(start_error(handover, "QUILLON"), ErrorKind::general);  // ENOEXEC
  EXPECT_EQ(hooks.before, 1);
  EXPECT_EQ(hooks.after, 1);
}

// What the probe reports when started by a hand-over of `block`, from a
// program with a terminal taken (`terminal`: before_exec given) or none, its
// environment holding a stale block and an inherited word of a terminal.
std::string probe_output(const fs::path& dir, const CommonBlock& block, bool terminal) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "no pipe";  // both ends inheritable on purpose

  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::dup2(pipe_fds[1], 1);
    // The stray descriptor, its copy at 57 and both pipe ends are open when start() is called. Any
    // of them that survived the exec would be listed by the probe after "fds=".
    const int stray = ::open("/dev/null", O_RDONLY);  // inheritable on purpose
    ::dup2(stray, 57);
    ::setenv(block_variable, "stale", 1);
    ::setenv("HANDOVER_TEST_MARK", "kept", 1);
    ::setenv(terminal_handed_over_variable, "1", 1);
    std::function<void()> before;
    // Plain write() puts the line into the pipe at once; text in a stdio buffer would be lost when
    // the exec replaces the process. The lengths 12 and 13 count the newline.
    if (terminal) before = [] { (void)!::write(1, "before_exec\n", 12); };
    ExecHandover handover(dir, before, [] { (void)!::write(1, "after_failed\n", 13); });
    // Control passes beyond this block only if the start failed. The child then leaves through
    // _exit, which neither flushes buffers copied from the parent nor runs its exit handlers, and
    // 127 makes the parent add "(failed)".
    try {
      handover.start("QUILLON", block);
    } catch (...) {
    }
    ::_exit(127);
  }

  ::close(pipe_fds[1]);
  // The parent has closed its own write end by now; otherwise read() would never report the end.
  // Reading to the end before waitpid keeps the child from blocking on a full pipe.
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_fds[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "(failed)";
  return out;
}

// The probe reports what crossed the exec; see handover_probe.cpp.
TEST(Start, ReplacesTheProgramHandingOverTheBlockAndNoOtherDescriptor) {
  CommonBlock block = platform::sample_block();
  block.timer_flag = "n";
  // The text fields carry characters that could be mistaken for syntax: the ';' between fields,
  // '%', a blank, a newline, a two-byte UTF-8 character and '='. The encoded form must hold no raw
  // newline, since the probe reports one line per key.
  block.reserved3 = "a;b%c d";
  block.reserved4 = "line\nbreak \xC3\xA9=";
  block.time_limit = 30;
  block.reserved6 = -32768;
  block.exit_code = 7;
  block.topic_number = 3;
  block.cursor_scale = 2;
  block.left_margin = 32767;

  TempDir dir;
  // copy_file also copies the permissions, so the copy is executable. Its lower-case name has to
  // be found from "QUILLON" and shows up as argv0.
  fs::copy_file(HANDOVER_PROBE, dir.path() / "quillon");
  const std::string out = probe_output(dir.path(), block, true);
  // The whole text is compared: "after_failed" must be absent, "blocks=1" shows that the stale
  // entry was replaced and not joined by a second one, and the empty "fds=" that no further
  // descriptor came across.
  EXPECT_EQ(out,
            "before_exec\nargv0=quillon\nblock=" + encode_block(block) + "\nblocks=1\nmark=kept\nterminal=1\nfds=\n");
  // The 6 skips "block=" itself. "blocks=" cannot match, as its sixth character is 's'.
  const std::size_t from = out.find("block=") + 6;
  EXPECT_EQ(decode_block(out.substr(from, out.find('\n', from) - from)), block);
}

// A hand-over from a program that never took the terminal (the main menu's
// start before its own screen) tells the next program nothing of one, also
// when it was itself told so by the program before.
TEST(Start, WithoutATerminalTakenTellsTheNextProgramNoneWasHandedOver) {
  TempDir dir;
  fs::copy_file(HANDOVER_PROBE, dir.path() / "quillon");
  const std::string out = probe_output(dir.path(), CommonBlock{}, false);
  EXPECT_NE(out.find("\nterminal=(none)\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace platform
