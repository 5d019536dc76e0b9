#include "modules/intro/intro_module.h"

#include <string>

#include "modules/intro/absolute_values.h"
#include "modules/intro/evaluating_expressions.h"
#include "modules/intro/inequalities_and_sets.h"
#include "modules/intro/integers.h"
#include "modules/intro/inverses.h"
#include "modules/intro/number_properties.h"
#include "modules/intro/square_roots.h"

namespace intro {

std::unique_ptr<drillkit::Module> make_module() {
  auto module = std::make_unique<drillkit::Module>();
  module->menu.topic_names = {std::string(number_properties_name),    std::string(inverses_name),
                              std::string(absolute_values_name),      std::string(integers_name),
                              std::string(square_roots_name),         std::string(evaluating_expressions_name),
                              std::string(inequalities_and_sets_name)};
  module->menu.title_offset = 3;
  module->menu.menu_title = "Introductory Algebra Menu";
  // Set 1: whole numbers with a sign; set 2: no further keys (choices);
  // set 3: decimal numbers.
  module->allowed_sets = {"1234567890+-", "", "1234567890."};
  // Typed answers are checked for their format; decimals match within the
  // inexactness of single precision.
  module->judging = drillkit::Judging::standard;
  module->topics.push_back(std::make_unique<NumberProperties>());
  module->topics.push_back(std::make_unique<Inverses>());
  module->topics.push_back(std::make_unique<AbsoluteValues>());
  module->topics.push_back(std::make_unique<Integers>());
  module->topics.push_back(std::make_unique<SquareRoots>());
  module->topics.push_back(std::make_unique<EvaluatingExpressions>());
  module->topics.push_back(std::make_unique<InequalitiesAndSets>());
  return module;
}

}  // namespace intro
