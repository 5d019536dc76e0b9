// Every drill program's module by its program name: for what runs each
// program the same way (the worksheet program, the table check, the monkey).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "drillkit/module.h"

namespace suite {

struct DrillModule {
  std::string_view program;  // as the main menu program names it: "geometry-drills"
  std::unique_ptr<drillkit::Module> (*make)();
};

// One line per program, in the main menu's order.
const std::vector<DrillModule>& drill_modules();

// The line of a program, or none.
const DrillModule* find_drill_module(std::string_view program);

}  // namespace suite
