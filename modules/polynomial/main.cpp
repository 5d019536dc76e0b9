// The polynomial equations drill program: factoring, monomials and
// polynomials, and quadratic equations.
#include "drillkit/main/drill_main.h"
#include "modules/polynomial/polynomial_module.h"

int main() {
  const auto module = polynomial::make_module();
  return drillkit::drill_main("polynomial-drills", *module);
}
