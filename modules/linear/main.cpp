// The linear functions drill program: graphs of linear functions, linear
// equations, literal equations and systems of equations.
#include "drillkit/main/drill_main.h"
#include "modules/linear/linear_module.h"

int main() {
  const auto module = linear::make_module();
  return drillkit::drill_main("linear-drills", *module);
}
