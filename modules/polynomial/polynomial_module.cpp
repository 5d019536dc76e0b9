#include "modules/polynomial/polynomial_module.h"

#include "modules/polynomial/factoring.h"
#include "modules/polynomial/monomials.h"
#include "modules/polynomial/quadratics.h"

namespace polynomial {

std::unique_ptr<drillkit::Module> make_module() {
  auto module = std::make_unique<drillkit::Module>();
  module->menu.title_offset = 3;
  module->menu.menu_title = "Polynomial Equations Menu";
  // Typed roots take digits and signs (set 1); choices only their quick keys.
  module->allowed_sets = {"1234567890-+", "", "1234567890."};
  // Whole numbers compared exactly, after the format checks.
  module->judging = drillkit::Judging::polynomial;
  module->add_topic(factoring_name, std::make_unique<Factoring>());
  module->add_topic(monomials_name, std::make_unique<Monomials>());
  module->add_topic(quadratics_name, std::make_unique<Quadratics>());
  return module;
}

}  // namespace polynomial
