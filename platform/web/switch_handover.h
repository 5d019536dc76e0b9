// The hand-over in the browser, where the main menu and the drill programs
// are one program: a start is noted with its block, and the suite's loop
// (web/suite_main.cpp) runs the program named once the one running returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/handover.h"

namespace platform {

class SwitchHandover : public Handover {
 public:
  struct Start {
    std::string program;  // in lower case: "quillon", "geometry-drills"
    CommonBlock block;
  };

  // The main menu program and every drill program of the table are there.
  bool file_exists(std::string_view name) override;
  void start(std::string_view name, const CommonBlock& block) override;

  // The start asked for since the last call, if any.
  std::optional<Start> take();

 private:
  std::optional<Start> next_;
};

}  // namespace platform
