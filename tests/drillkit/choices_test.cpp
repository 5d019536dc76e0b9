// The four choices of a multiple-choice problem in their drawn slots.
#include "drillkit/choices.h"

#include <gtest/gtest.h>

#include "tests/support/recording_context.h"

namespace testing_support {
namespace {

// Text of the drawn screen from column L + col.
std::string drawn(const RecordingContext& h, int row, int col, int n) { return h.at(row, col, n); }

TEST(PlaceChoices, EachTextTakesTheNextFreeSlotDrawnAndItsRowShowsItsNumber) {
  RecordingContext h;
  // clang-format off
  h.random.script({
      {4, 3},                  // the correct text in slot 3
      {4, 3}, {4, 1},          // the second: 3 is taken, slot 1
      {4, 1}, {4, 3}, {4, 4},  // the third: slot 4
      {4, 4}, {4, 2},          // the fourth: the last free slot
  });
  // clang-format on
  const int correct = drillkit::place_choices(h, {"right", "second", "third", "fourth"}, 7);
  EXPECT_EQ(correct, 3);
  EXPECT_TRUE(h.random.done());
  EXPECT_EQ(drawn(h, 11, 6, 12), " 1)  second ");
  EXPECT_EQ(drawn(h, 12, 6, 12), " 2)  fourth ");
  EXPECT_EQ(drawn(h, 13, 6, 12), " 3)  right  ");
  EXPECT_EQ(drawn(h, 14, 6, 12), " 4)  third  ");
}

TEST(PlaceChoices, TwoEqualTextsTakeTwoSlotsAndOnlyTheFirstIsCorrect) {
  RecordingContext h;
  h.random.script({{4, 4}, {4, 1}, {4, 2}, {4, 3}});
  EXPECT_EQ(drillkit::place_choices(h, {"same", "same", "other", "same"}, 10), 4);
  EXPECT_EQ(drawn(h, 11, 10, 8), "1)  same");
  EXPECT_EQ(drawn(h, 14, 10, 8), "4)  same");
}

TEST(PlaceEach, EachTextIsMadeAfterItsSlotsDrawsAndTheValuesDrawnWithEachOfThem) {
  RecordingContext h;
  // clang-format off
  h.random.script({
      {4, 2}, {3, 1},                  // choice 1 in slot 2
      {7, 5},                          // its own value
      {4, 2}, {3, 2}, {4, 4}, {3, 3},  // choice 2: 2 is taken, slot 4
      {7, 6},
      {4, 1}, {3, 1}, {7, 7},          // choice 3 in slot 1
      {4, 3}, {3, 2}, {7, 1},          // choice 4 in the last free slot
  });
  // clang-format on
  int with_slot = 0;
  const drillkit::PlacedChoices placed = drillkit::place_each(
      h, [&](int i) { return std::to_string(i) + ":" + std::to_string(with_slot) + std::to_string(h.random_int(7)); },
      [&] { with_slot = h.random_int(3); });
  EXPECT_TRUE(h.random.done());
  EXPECT_EQ(placed.correct_slot, 2);
  EXPECT_EQ(placed.slot_of, (std::array<int, 4>{2, 4, 1, 3}));
  EXPECT_EQ(placed.in_slots, (drillkit::ChoiceTexts{"3:17", "1:15", "4:21", "2:36"}));
}

TEST(ShowChoices, NumbersTheTextsInSlotOrderFromTheGivenRow) {
  RecordingContext h;
  drillkit::show_choices(h, {"a", "bb", "ccc", "dddd"}, 12, 10);
  EXPECT_EQ(drawn(h, 11, 10, 8), "        ");
  EXPECT_EQ(drawn(h, 12, 9, 9), " 1)  a   ");
  EXPECT_EQ(drawn(h, 15, 9, 9), " 4)  dddd");
  EXPECT_EQ(drawn(h, 16, 10, 8), "        ");
}

}  // namespace
}  // namespace testing_support
