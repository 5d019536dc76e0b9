#include "modules/polynomial/polynomial_module.h"

#include <string>

#include "modules/polynomial/factoring.h"
#include "modules/polynomial/monomials.h"
#include "modules/polynomial/quadratics.h"

namespace polynomial {

std::unique_ptr<drillkit::Module> make_module() {
  auto module = std::make_unique<drillkit::Module>();
  module->menu.topic_names = {std::string(factoring_name), std::string(monomials_name), std::string(quadratics_name)};
  module->menu.title_offset = 3;
  module->menu.menu_title = "Polynomial Equations Menu";
  // Typed roots take digits and signs (set 1); choices only their quick keys.
  module->allowed_sets = {"1234567890-+", "", "1234567890."};
  // Whole numbers compared exactly, after the format checks.
  module->judging = drillkit::Judging::polynomial;
  module->topics.push_back(std::make_unique<Factoring>());
  module->topics.push_back(std::make_unique<Monomials>());
  module->topics.push_back(std::make_unique<Quadratics>());
  return module;
}

}  // namespace polynomial
