// The main menu program's command-line output through a full disk
// (/dev/full on stdout or stderr): a write that fails is never taken for
// written; the program ends with status 1 and one line on stderr.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/suite/program_checks.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Finished {
  int status = -1;
  std::string out;  // when stdout is not /dev/full
  std::string err;  // when stderr is not /dev/full
};

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

// build/bin/quillon with `args`, in these places, its stdout and stderr
// read back, or one of them (`full`: 1 or 2) on /dev/full.
Finished run_quillon(const std::vector<std::string>& args, const Places& places,
                     std::optional<int> full = std::nullopt) {
  int out_pipe[2], err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  if (full) posix_spawn_file_actions_addopen(&actions, *full, "/dev/full", O_WRONLY, 0);
  for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  const std::string program = std::string(SUITE_BIN_DIR) + "/quillon";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment = places.environment();
  environment.push_back("TZ=UTC");
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  Finished run;
  run.out = read_all(out_pipe[0]);
  run.err = read_all(err_pipe[0]);
  int status = 0;
  if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

TEST(CommandOutput, AWriteThatFailsEndsWithStatusOneAndOneLine) {
  Places places;
  // Far more CSV than one write holds, so that some of it goes out before
  // the disk is full.
  const fs::path results = places.dir() / "quillon" / "results";
  fs::create_directories(results.parent_path());
  std::ofstream file(results);
  file << "quillon-results 1\n";
  for (int i = 0; i < 2000; ++i) file << "2026-12-21T15:02:09Z\tana\tgeometry-drills\t1\tCircles\t10\t8\t80\t60\t0\n";
  file.close();

  const std::vector<std::vector<std::string>> outputs = {
      {"--help"}, {"--version"}, {"--results"}, {"--results", "--csv"}};
  for (const auto& args : outputs) {
    SCOPED_TRACE(args.back());
    const Finished full = run_quillon(args, places, 1);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "quillon: write error: No space left on device\n");
    const Finished whole = run_quillon(args, places);
    EXPECT_EQ(whole.status, 0);
    EXPECT_TRUE(whole.out.ends_with('\n')) << whole.out;
    EXPECT_EQ(whole.err, "");
    if (args.back() == "--csv") {
      EXPECT_EQ(std::count(whole.out.begin(), whole.out.end(), '\n'), 2001) << "every line out";
    }
  }
  // "No results yet." to a full disk; a bad command line's message to one.
  fs::remove(results);
  EXPECT_EQ(run_quillon({"--results"}, places).out, "No results yet.\n");
  EXPECT_EQ(run_quillon({"--results"}, places, 1).status, 1);
  const Finished bad = run_quillon({"--bogus"}, places, 2);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
}

}  // namespace
