#include "modules/trig/trig_module.h"

#include "modules/trig/right_triangles.h"
#include "modules/trig/trig_functions.h"
#include "modules/trig/trig_tables.h"

namespace trig {

std::unique_ptr<drillkit::Module> make_module(std::shared_ptr<TrigTables> tables) {
  auto module = std::make_unique<drillkit::Module>();
  module->menu.title_offset = 7;
  module->menu.menu_title = "Trigonometry Menu";
  // The answer fields take digits (set 1), or digits and the point (set 3);
  // the continue prompt takes no characters (set 2).
  module->allowed_sets = {"1234567890", "", "1234567890."};
  // The topics judge their answers themselves; the framework's judging is not used.
  module->judging = drillkit::Judging::standard;
  module->add_topic(trig_functions_name, std::make_unique<TrigFunctions>(tables));
  module->add_topic(right_triangles_name, std::make_unique<RightTriangles>(std::move(tables)));
  return module;
}

// One set of tables for both topics, filled by the first problem of a run.
std::unique_ptr<drillkit::Module> make_module() { return make_module(std::make_shared<TrigTables>()); }

}  // namespace trig
