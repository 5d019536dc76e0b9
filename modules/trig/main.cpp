// The trigonometry drill program: trigonometric functions from their tables,
// and right triangles.
#include "drillkit/main/drill_main.h"
#include "modules/trig/trig_module.h"

int main() {
  const auto module = trig::make_module();
  return drillkit::drill_main("trig-drills", *module);
}
