// The polynomial equations drill program. Its topics are not written yet: the program
// starts up, shows its title screens and its topic menu, and hands back to
// the main menu program.
#include "drillkit/main/drill_main.h"
#include "drillkit/placeholder_topic.h"

int main() {
  const auto module = drillkit::placeholder_module(
      {{"Factoring", "Monomials and Polynomials", "Quadratic Equations"}, 3, "Polynomial Equations Menu"},
      {"1234567890-+", "", "1234567890."}, drillkit::Judging::polynomial);
  return drillkit::drill_main("polynomial-drills", *module);
}
