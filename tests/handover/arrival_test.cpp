/*
 * Tests what receive_block() makes of the environment and where suite_directory() places the
 * suite. The tests set or unset the variables in their own process, call receive_block() once per
 * case, and then look both at the Arrival and at what remains in the environment. Environment and
 * current directory belong to the whole process, so each case sets up what it needs.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/real/handover/exec_handover.h"
#include "tests/handover/temp_dir.h"

namespace platform {
namespace {

TEST(ReceiveBlock, TellsNoneABlockOrAMalformedOneAndRemovesTheVariable) {
  CommonBlock sent;
  sent.sound_flag = "Y";
  sent.timer_flag = "Y";
  sent.topic_number = 2;
  sent.text_color = 7;
  sent.background_color = 1;
  const struct {
    const char* title;
    std::optional<std::string> value;
    Arrival::Kind kind;
  } cases[] = {
      {"absent", std::nullopt, Arrival::Kind::none},
      {"a block", encode_block(sent), Arrival::Kind::block},
      {"empty", "", Arrival::Kind::malformed},
      {"too few fields", "QB1;Y;Y", Arrival::Kind::malformed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    if (c.value) {
      ::setenv(block_variable, c.value->c_str(), 1);
    } else {
      ::unsetenv(block_variable);
    }
    const Arrival arrival = receive_block();
    EXPECT_EQ(arrival.kind, c.kind);
    // For the kinds other than block, the block must equal a default CommonBlock, so nothing read
    // from "QB1;Y;Y" may show in it.
    EXPECT_EQ(arrival.block, c.kind == Arrival::Kind::block ? sent : CommonBlock{});
    // A reason belongs to the malformed kind alone: for none and block both sides are true, for
    // malformed both are false.
    EXPECT_EQ(arrival.reason.empty(), c.kind != Arrival::Kind::malformed) << arrival.reason;
    EXPECT_EQ(arrival.reason.find('\n'), std::string::npos);
    EXPECT_EQ(::getenv(block_variable), nullptr);
  }
}

TEST(ReceiveBlock, TellsWhetherTheTerminalWasHandedOverAndRemovesTheWord) {
  for (const bool handed_over : {false, true}) {
    SCOPED_TRACE(handed_over ? "handed over" : "not handed over");
    ::setenv(block_variable, "QB1;Y;Y", 1);
    if (handed_over) {
      ::setenv(terminal_handed_over_variable, "1", 1);
    } else {
      ::unsetenv(terminal_handed_over_variable);
    }
    const Arrival arrival = receive_block();
    EXPECT_EQ(arrival.kind, Arrival::Kind::malformed);
    EXPECT_EQ(arrival.terminal_handed_over, handed_over);
    EXPECT_EQ(::getenv(terminal_handed_over_variable), nullptr);
  }
}

TEST(SuiteDirectory, IsTheRunningProgramsDirectoryWhereverTheUserStands) {
  // The probe marks the expected place, so the build has to put it in the same directory as this
  // test program.
  const std::filesystem::path bin = std::filesystem::canonical(HANDOVER_PROBE).parent_path();
  const std::filesystem::path before = std::filesystem::current_path();
  TempDir elsewhere;
  std::filesystem::current_path(elsewhere.path());
  const std::filesystem::path found = suite_directory();
  // Going back must come before elsewhere is destroyed, as its destructor removes the directory
  // the process would still be standing in.
  std::filesystem::current_path(before);
  EXPECT_EQ(found, bin);
}

}  // namespace
}  // namespace platform
