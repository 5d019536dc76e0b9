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
    EXPECT_EQ(static_cast<int>(module->topics.size()), listed.topic_count)
        << entry.program << ": TOPICS in modules/" << listed.short_name
        << "/CMakeLists.txt is not the count of the topics its make_module() adds (adding a topic: raise TOPICS)";
    EXPECT_EQ(module->menu.topic_count(), static_cast<int>(module->topics.size()))
        << entry.program << ": the topic menu's topic_names are not one for each topic make_module() adds "
        << "(adding a topic: its name in topic_names)";
    for (const std::string& name : module->menu.topic_names) EXPECT_FALSE(name.empty()) << entry.program;
  }
}

// The table and the module table list the same programs in the same order
// (the main menu's keys and the worksheet's names agree).
TEST(ProgramTable, TheModuleTableHoldsEveryProgramInTheMenusOrder) {
  ASSERT_EQ(suite::drill_modules().size(), static_cast<std::size_t>(suite::program_count));
  for (int i = 0; i < suite::program_count; ++i) {
    EXPECT_EQ(suite::drill_modules()[static_cast<std::size_t>(i)].program,
              suite::drill_programs[static_cast<std::size_t>(i)].program);
  }
}

}  // namespace
