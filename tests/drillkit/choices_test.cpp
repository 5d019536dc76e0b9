// The four choices of a multiple-choice problem in their drawn slots.
#include "drillkit/choices.h"

#include <gtest/gtest.h>

#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"

namespace testing_support {
namespace {

// Text of the drawn screen (nothing is presented) from column L + col.
std::string drawn(const DrillHarness& h, int row, int col, int n) {
  return h.drill.screen().row_text(row).substr(static_cast<std::size_t>(h.L + col - 1), static_cast<std::size_t>(n));
}

TEST(PlaceChoices, EachTextTakesTheNextFreeSlotDrawnAndItsRowShowsItsNumber) {
  ToyModule toy;
  DrillHarness h{std::move(toy.module)};
  // clang-format off
  h.random.script({
      {4, 3},                  // the correct text in slot 3
      {4, 3}, {4, 1},          // the second: 3 is taken, slot 1
      {4, 1}, {4, 3}, {4, 4},  // the third: slot 4
      {4, 4}, {4, 2},          // the fourth: the last free slot
  });
  // clang-format on
  const int correct = drillkit::place_choices(h.drill, {"right", "second", "third", "fourth"}, 7);
  EXPECT_EQ(correct, 3);
  EXPECT_TRUE(h.random.done());
  EXPECT_EQ(drawn(h, 11, 6, 12), " 1)  second ");
  EXPECT_EQ(drawn(h, 12, 6, 12), " 2)  fourth ");
  EXPECT_EQ(drawn(h, 13, 6, 12), " 3)  right  ");
  EXPECT_EQ(drawn(h, 14, 6, 12), " 4)  third  ");
}

TEST(PlaceChoices, TwoEqualTextsTakeTwoSlotsAndOnlyTheFirstIsCorrect) {
  ToyModule toy;
  DrillHarness h{std::move(toy.module)};
  h.random.script({{4, 4}, {4, 1}, {4, 2}, {4, 3}});
  EXPECT_EQ(drillkit::place_choices(h.drill, {"same", "same", "other", "same"}, 10), 4);
  EXPECT_EQ(drawn(h, 11, 10, 8), "1)  same");
  EXPECT_EQ(drawn(h, 14, 10, 8), "4)  same");
}

TEST(ShowChoices, NumbersTheTextsInSlotOrderFromTheGivenRow) {
  ToyModule toy;
  DrillHarness h{std::move(toy.module)};
  drillkit::show_choices(h.drill, {"a", "bb", "ccc", "dddd"}, 12, 10);
  EXPECT_EQ(drawn(h, 11, 10, 8), "        ");
  EXPECT_EQ(drawn(h, 12, 9, 9), " 1)  a   ");
  EXPECT_EQ(drawn(h, 15, 9, 9), " 4)  dddd");
  EXPECT_EQ(drawn(h, 16, 10, 8), "        ");
}

}  // namespace
}  // namespace testing_support
