#include "modules/linear/linear_module.h"

#include <string>

#include "modules/linear/graphs_of_linear_functions.h"
#include "modules/linear/linear_equations.h"
#include "modules/linear/literal_equations.h"
#include "modules/linear/systems_of_equations.h"

namespace linear {

std::unique_ptr<drillkit::Module> make_module() {
  auto module = std::make_unique<drillkit::Module>();
  module->menu.topic_names = {std::string(graphs_name), std::string(linear_equations_name),
                              std::string(literal_equations_name), std::string(systems_name)};
  module->menu.title_offset = 5;
  module->menu.menu_title = "Linear Functions Menu";
  // Whole-number answers take a sign (set 1); decimal answers a sign and a
  // point (set 3); choices only their quick keys (set 2).
  module->allowed_sets = {"1234567890-+", "", "1234567890.+-"};
  // Format checks; a decimal answer within a tolerance on its magnitude.
  module->judging = drillkit::Judging::linear;
  module->topics.push_back(std::make_unique<GraphsOfLinearFunctions>());
  module->topics.push_back(std::make_unique<LinearEquations>());
  module->topics.push_back(std::make_unique<LiteralEquations>());
  module->topics.push_back(std::make_unique<SystemsOfEquations>());
  return module;
}

}  // namespace linear
