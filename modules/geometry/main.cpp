// The geometry drill program: circles, triangles, complementary angles and
// the Pythagorean theorem.
#include "drillkit/main/drill_main.h"
#include "modules/geometry/geometry_module.h"

int main() {
  const auto module = geometry::make_module();
  return drillkit::drill_main("geometry-drills", *module);
}
