/*
 * Keeps the table that ties each program name to the function that builds its module, and looks
 * entries up by exact name. No module is built here; a caller does that through the entry's make.
 */
#include "modules/drill_modules.h"

#include "modules/fraction/fraction_module.h"
#include "modules/geometry/geometry_module.h"
#include "modules/intro/intro_module.h"
#include "modules/linear/linear_module.h"
#include "modules/polynomial/polynomial_module.h"
#include "modules/trig/trig_module.h"

namespace suite {

const std::vector<DrillModule>& drill_modules() {
  // Built on the first call and kept until the program ends, so the pointers given out by
  // find_drill_module() stay valid.
  static const std::vector<DrillModule> modules{
      {"intro-drills", intro::make_module},
      {"polynomial-drills", polynomial::make_module},
      {"linear-drills", linear::make_module},
      {"fraction-drills", fraction::make_module},
      {"trig-drills", trig::make_module},
      {"geometry-drills", geometry::make_module},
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
