// The introductory algebra drill program: number properties, inverses,
// absolute values, integers, square roots, evaluating expressions, and
// inequalities and sets.
#include "drillkit/main/drill_main.h"
#include "modules/intro/intro_module.h"

int main() {
  const auto module = intro::make_module();
  return drillkit::drill_main("intro-drills", *module);
}
