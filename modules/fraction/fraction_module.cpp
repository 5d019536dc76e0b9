#include "modules/fraction/fraction_module.h"

#include "modules/fraction/fractions.h"
#include "modules/fraction/ratios.h"

namespace fraction {

std::unique_ptr<drillkit::Module> make_module() {
  auto module = std::make_unique<drillkit::Module>();
  module->menu.title_offset = 1;
  module->menu.menu_title = "Operations with Fractions Menu";
  // Both answer fields take only their quick keys (set 2 is empty): 1 to 4
  // for a choice, the digits for a whole number.
  module->allowed_sets = {"1234567890-+", "", "1234567890."};
  // The module judges its answers itself; the framework's judging is not used.
  module->judging = drillkit::Judging::standard;
  module->add_topic(fractions_name, std::make_unique<Fractions>());
  module->add_topic(ratios_name, std::make_unique<Ratios>());
  return module;
}

}  // namespace fraction
