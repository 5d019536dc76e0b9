#include "modules/drill_modules.h"

// Each drill program's module header, and its line of the table, from the
// list of the drill programs (modules/CMakeLists.txt).
#include "drill_module_headers.inc"

namespace suite {

const std::vector<DrillModule>& drill_modules() {
  static const std::vector<DrillModule> modules{
#include "drill_module_lines.inc"
  };
  return modules;
}

const DrillModule* find_drill_module(std::string_view program) {
  for (const DrillModule& entry : drill_modules()) {
    if (entry.program == program) return &entry;
  }
  return nullptr;
}

}  // namespace suite
