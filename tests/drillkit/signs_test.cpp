// The helpers every program's problems share: the sign of a draw, the signs
// of a text exchanged for a distractor, and the one rounding to a whole number.
#include "drillkit/signs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drillkit/rounding.h"

namespace {

TEST(Signs, ADrawOfOneIsPlusAndOfTwoMinus) {
  EXPECT_EQ(drillkit::sign_of_draw(1), 1);
  EXPECT_EQ(drillkit::sign_of_draw(2), -1);
}

TEST(Signs, SignsAreExchangedFromTheStartOnOrOnlyTheFirst) {
  using drillkit::exchange_first_sign;
  using drillkit::exchange_signs;
  EXPECT_EQ(exchange_signs("(-3x + 5)/12", 2), "(-3x - 5)/12");  // the x coefficient keeps its sign
  EXPECT_EQ(exchange_signs("(-3x + 5)/12"), "(+3x - 5)/12");
  EXPECT_EQ(exchange_signs("(x - 4)/(x\xFD + 3x)"), "(x + 4)/(x\xFD - 3x)");
  EXPECT_EQ(exchange_first_sign("(x + 4)/(x\xFD - 3x)"), "(x - 4)/(x\xFD - 3x)");
  EXPECT_EQ(exchange_first_sign("(x + 4)/(x\xFD - 3x)", 4), "(x + 4)/(x\xFD + 3x)");
  EXPECT_EQ(exchange_first_sign("(2x)", 0), "(2x)");
  EXPECT_EQ(exchange_first_sign("-x\xFD + 2x - 1"), "+x\xFD + 2x - 1");
}

TEST(NearestWhole, HalfwayGoesAwayFromZero) {
  EXPECT_EQ(drillkit::nearest_whole(12.5f), 13);
  EXPECT_EQ(drillkit::nearest_whole(-12.5f), -13);
  EXPECT_EQ(drillkit::nearest_whole(12.49f), 12);
  EXPECT_EQ(drillkit::nearest_whole(-0.4f), 0);
}

// The roots the programs round (the hypotenuses and legs of sides up to 20,
// the square roots up to 400): the same as the whole part of the root plus
// 0.5, which the problems were first written with.
TEST(NearestWhole, RootsRoundAsTheWholePartOfTheRootPlusAHalf) {
  for (int n = 0; n <= 800; ++n) {
    const float root = std::sqrt(static_cast<float>(n));
    EXPECT_EQ(drillkit::nearest_whole(root), static_cast<int>(root + 0.5f)) << n;
  }
}

}  // namespace
