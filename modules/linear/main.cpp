// The linear functions drill program. Its topics are not written yet: the program
// starts up, shows its title screens and its topic menu, and hands back to
// the main menu program.
#include "drillkit/main/drill_main.h"
#include "drillkit/placeholder_topic.h"

int main() {
  const auto module = drillkit::placeholder_module(
      {{"Graphs of Linear Functions", "Linear Equations", "Literal Equations", "Systems of Equations"},
       5,
       "Linear Functions Menu"},
      {"1234567890-+", "", "1234567890.+-"}, drillkit::Judging::linear);
  return drillkit::drill_main("linear-drills", *module);
}
