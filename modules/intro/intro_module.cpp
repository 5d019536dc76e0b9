#include "modules/intro/intro_module.h"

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
  module->menu.title_offset = 3;
  module->menu.menu_title = "Introductory Algebra Menu";
  // Set 1: whole numbers with a sign; set 2: no further keys (choices);
  // set 3: decimal numbers.
  module->allowed_sets = {"1234567890+-", "", "1234567890."};
  // Typed answers are checked for their format; decimals match within the
  // inexactness of single precision.
  module->judging = drillkit::Judging::standard;
  module->add_topic(number_properties_name, std::make_unique<NumberProperties>());
  module->add_topic(inverses_name, std::make_unique<Inverses>());
  module->add_topic(absolute_values_name, std::make_unique<AbsoluteValues>());
  module->add_topic(integers_name, std::make_unique<Integers>());
  module->add_topic(square_roots_name, std::make_unique<SquareRoots>());
  module->add_topic(evaluating_expressions_name, std::make_unique<EvaluatingExpressions>());
  module->add_topic(inequalities_and_sets_name, std::make_unique<InequalitiesAndSets>());
  return module;
}

}  // namespace intro
