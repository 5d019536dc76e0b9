// The fractions, ratios and proportions drill program. Its topics are not written yet: the program
// starts up, shows its title screens and its topic menu, and hands back to
// the main menu program.
#include "drillkit/main/drill_main.h"
#include "drillkit/placeholder_topic.h"

int main() {
  const auto module =
      drillkit::placeholder_module({{"Fractions", "Ratios and Proportions"}, 1, "Operations with Fractions Menu"},
                                   {"1234567890-+", "", "1234567890."}, drillkit::Judging::standard);
  return drillkit::drill_main("fraction-drills", *module);
}
