// The fractions, ratios and proportions drill program.
#include "drillkit/main/drill_main.h"
#include "modules/fraction/fraction_module.h"

int main() {
  const auto module = fraction::make_module();
  return drillkit::drill_main("fraction-drills", *module);
}
