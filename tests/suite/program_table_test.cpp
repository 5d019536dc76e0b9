// The main menu program's table of drill programs against the programs
// themselves: the topic counts it offers (--topic, the remembered topic) are
// the ones each module has.
#include <gtest/gtest.h>

#include "modules/drill_modules.h"
#include "suite/drill_programs.h"

namespace {

TEST(ProgramTable, EveryModuleHasTheTopicsTheMainMenuOffers) {
  for (const suite::DrillModule& entry : suite::drill_modules()) {
    const auto index = suite::find_program(entry.program);
    ASSERT_TRUE(index) << entry.program << " is not in the main menu's table";
    const suite::DrillProgram& listed = suite::drill_programs[static_cast<std::size_t>(*index)];
    EXPECT_EQ(listed.program, entry.program);
    const auto module = entry.make();
    EXPECT_EQ(module->menu.topic_count(), listed.topic_count) << entry.program;
    EXPECT_EQ(static_cast<int>(module->topics.size()), listed.topic_count) << entry.program;
    for (const std::string& name : module->menu.topic_names) EXPECT_FALSE(name.empty()) << entry.program;
  }
}

}  // namespace
