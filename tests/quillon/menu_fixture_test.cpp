#include "tests/quillon/menu_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace quillon {
namespace {

// A check scheduled after the menu has ended never runs, so a test that ends
// the menu with part of its script unplayed fails unless it says so (the
// rule itself: ScriptRule in tests/drillkit).
TEST(MenuFixture, AScriptLeftUnplayedFailsUnlessAllowed) {
  const auto never = [](const platform::Screen&) { ADD_FAILURE() << "a check after the end ran"; };
  MenuFixture left;
  left.keys().escape().escape().check(never);
  EXPECT_NONFATAL_FAILURE(left.run(), "the menu ended before the script was used up");

  MenuFixture started;
  started.keys().type("1").check(never);
  EXPECT_NONFATAL_FAILURE(started.run(), "the menu ended before the script was used up");

  MenuFixture allowed;
  allowed.keys().escape().escape();
  EXPECT_EQ(allowed.run({}, std::nullopt, MenuFixture::Leftover::allowed), MainMenu::Outcome::left);

  MenuFixture used_up;
  used_up.keys().escape();
  EXPECT_EQ(used_up.run(), MainMenu::Outcome::left);
}

}  // namespace
}  // namespace quillon
