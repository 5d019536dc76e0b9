// The real hand-over: the suite's programs live in one directory, the one
// that holds the running program; a program is started in place of the
// running one with exec, by full path, no shell and no PATH search, the block
// travelling in the environment variable QUILLON_BLOCK.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/common_block.h"
#include "platform/handover.h"

namespace platform {

inline constexpr char block_variable[] = "QUILLON_BLOCK";
// Set beside the block by a hand-over from a program that had taken the
// terminal: the program started finds it as that one left it (on the
// alternate screen), and gives it back should it end before taking it over.
// Without it (a program started by hand, or before the terminal was taken)
// the terminal is the shell's, and an early end touches nothing of it.
inline constexpr char terminal_handed_over_variable[] = "QUILLON_TERMINAL_HANDED_OVER";

// The directory that holds the running program.
std::filesystem::path suite_directory();

// What this program received at start-up.
struct Arrival {
  enum class Kind { none, block, malformed };
  Kind kind = Kind::none;
  CommonBlock block;                  // all fields zero unless kind is block
  std::string reason;                 // one line, when malformed
  bool terminal_handed_over = false;  // the program before had the terminal
};
Arrival receive_block();

class ExecHandover : public Handover {
 public:
  // before_exec hands the terminal back in its cooked modes (without leaving
  // the alternate screen) and silences the audio, and its presence tells the
  // program started that the terminal was handed over; after_failed_exec takes the
  // terminal over again when the start failed. extra_environment gives
  // "NAME=value" entries the started program gets besides the block (in
  // place of any inherited ones of those names).
  ExecHandover(std::filesystem::path suite_dir, std::function<void()> before_exec,
               std::function<void()> after_failed_exec,
               std::function<std::vector<std::string>()> extra_environment = {});

  bool file_exists(std::string_view name) override;
  void start(std::string_view name, const CommonBlock& block) override;

 private:
  std::filesystem::path dir_;
  std::function<void()> before_exec_;
  std::function<void()> after_failed_exec_;
  std::function<std::vector<std::string>()> extra_environment_;
};

}  // namespace platform
