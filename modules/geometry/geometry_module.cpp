#include "modules/geometry/geometry_module.h"

#include "modules/geometry/circles.h"
#include "modules/geometry/complementary_angles.h"
#include "modules/geometry/pythagorean_theorem.h"
#include "modules/geometry/triangles.h"

namespace geometry {

std::unique_ptr<drillkit::Module> make_module() {
  auto module = std::make_unique<drillkit::Module>();
  module->menu.title_offset = 9;
  module->menu.menu_title = "Geometry Menu";
  // Every answer field takes only its quick keys (set 2): digits 0 to 9 for
  // typed answers, 1 to 4 for choices.
  module->allowed_sets = {"1234567890", "", "1234567890."};
  // Answers are compared exactly, without format checks.
  module->judging = drillkit::Judging::geometry;
  module->add_topic(circles_name, std::make_unique<Circles>());
  module->add_topic(triangles_name, std::make_unique<Triangles>());
  module->add_topic(complementary_angles_name, std::make_unique<ComplementaryAngles>());
  module->add_topic(pythagorean_theorem_name, std::make_unique<PythagoreanTheorem>());
  return module;
}

}  // namespace geometry
