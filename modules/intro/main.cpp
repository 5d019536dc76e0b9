// The introductory algebra drill program. Its topics are not written yet: the program
// starts up, shows its title screens and its topic menu, and hands back to
// the main menu program.
#include "drillkit/main/drill_main.h"
#include "drillkit/placeholder_topic.h"

int main() {
  const auto module = drillkit::placeholder_module({{"Number Properties", "Inverses", "Absolute Values", "Integers",
                                                     "Square Roots", "Evaluating Expressions", "Inequalities and Sets"},
                                                    3,
                                                    "Introductory Algebra Menu"},
                                                   {"1234567890+-", "", "1234567890."}, drillkit::Judging::standard);
  return drillkit::drill_main("intro-drills", *module);
}
