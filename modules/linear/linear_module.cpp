#include "modules/linear/linear_module.h"

#include "modules/linear/graphs_of_linear_functions.h"
#include "modules/linear/linear_equations.h"
#include "modules/linear/literal_equations.h"
#include "modules/linear/systems_of_equations.h"

namespace linear {

std::unique_ptr<drillkit::Module> make_module() {
  auto module = std::make_unique<drillkit::Module>();
  module->menu.title_offset = 5;
  module->menu.menu_title = "Linear Functions Menu";
  // Whole-number answers take a sign (set 1); decimal answers a sign and a
  // point (set 3); choices only their quick keys (set 2).
  module->allowed_sets = {"1234567890-+", "", "1234567890.+-"};
  // Format checks; a decimal answer within a tolerance on its magnitude.
  module->judging = drillkit::Judging::linear;
  module->add_topic(graphs_name, std::make_unique<GraphsOfLinearFunctions>());
  module->add_topic(linear_equations_name, std::make_unique<LinearEquations>());
  module->add_topic(literal_equations_name, std::make_unique<LiteralEquations>());
  module->add_topic(systems_name, std::make_unique<SystemsOfEquations>());
  return module;
}

}  // namespace linear
