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
        << entry.program << ": the main menu counts the add_topic() lines of modules/" << listed.short_name << "/"
        << listed.short_name << "_module.cpp, and they are not the topics its make_module() adds "
        << "(add each topic with one add_topic() line)";
    EXPECT_EQ(module->menu.topic_count(), static_cast<int>(module->topics.size()))
        << entry.program << ": the topic menu's names are not one for each topic (add topics with add_topic())";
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
