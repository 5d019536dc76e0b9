// The hand-over round trip on the fakes: the main menu starts the geometry
// program, which hands the block back; the main menu takes it up again.
#include <gtest/gtest.h>

#include "modules/geometry/geometry_module.h"
#include "tests/quillon/menu_fixture.h"
#include "tests/support/drill_harness.h"

namespace {

using platform::CommonBlock;

TEST(RoundTrip, MainMenuToGeometryAndBackKeepsTheBlockAndTheTopic) {
  quillon::MenuFixture menu;
  menu.keys().type("6");
  ASSERT_EQ(menu.run(), quillon::MainMenu::Outcome::started);
  ASSERT_EQ(menu.fake.handover.starts.size(), 1u);
  EXPECT_EQ(menu.fake.handover.starts[0].program, "geometry-drills");
  const CommonBlock sent = menu.fake.handover.starts[0].block;
  EXPECT_EQ(sent.topic_number, 1);

  // In the geometry program: Esc on the title screen, 3 on its topic menu,
  // Esc on the title screen of topic 3, Esc on the menu.
  testing_support::DrillHarness drill(geometry::make_module(), sent);
  drill.keys().escape().type("3").escape().escape();
  ASSERT_TRUE(drill.run());
  ASSERT_EQ(drill.fake.handover.starts.size(), 1u);
  EXPECT_EQ(drill.fake.handover.starts[0].program, "QUILLON");
  const CommonBlock back = drill.fake.handover.starts[0].block;
  CommonBlock expected = sent;
  expected.exit_code = 7;
  expected.topic_number = 3;
  EXPECT_EQ(back, expected) << "only exit_code and topic_number change";

  // The main menu again: its screen, and 6 starts topic 3 now.
  menu.keys().check([&](const platform::Screen& s) { EXPECT_EQ(s.row_text(4), menu.line(9, "QUILLON DRILLS")); });
  menu.keys().type("6");
  ASSERT_EQ(menu.run({}, back), quillon::MainMenu::Outcome::started);
  ASSERT_EQ(menu.fake.handover.starts.size(), 2u);
  EXPECT_EQ(menu.fake.handover.starts[1].block.topic_number, 3);
  EXPECT_EQ(menu.fake.handover.starts[1].block.exit_code, 0);
}

}  // namespace
