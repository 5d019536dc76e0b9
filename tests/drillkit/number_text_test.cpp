/*
 * Checks how numbers become screen text, both in the plain renderings, where a sign or a blank
 * leads and a trailing blank may follow, and in print pictures, where each # reserves a column and
 * text around the picture is kept.
 */
#include "drillkit/number_text.h"

#include <gtest/gtest.h>

namespace drillkit {
namespace {

TEST(NumberText, WholeNumberRenderings) {
  EXPECT_EQ(number_text(7), " 7");
  EXPECT_EQ(number_text(-7), "-7");
  EXPECT_EQ(number_text(0), " 0");
  EXPECT_EQ(bare_digits(-15), "15");
  EXPECT_EQ(bare_digits(169), "169");
  EXPECT_EQ(printed_number(12), " 12 ");
  EXPECT_EQ(printed_number(-3), "-3 ");
  EXPECT_EQ(in_columns(7, 2), " 7");
  EXPECT_EQ(in_columns(45, 2), "45");
  EXPECT_EQ(in_columns(5, 3), "  5");
}

// A minus sign uses up one of the # columns: -0.5 in "####.##" still fills seven. A value wider
// than its picture is not cut but marked, so 1234 in "###" comes out as "%1234", five characters
// instead of three.
TEST(NumberText, PrintPictures) {
  const struct {
    const char* pic;
    double value;
    const char* shown;
  } cases[] = {
      {"#", 3, "3"},
      {"##", 7, " 7"},
      {"###", 1, "  1"},
      {"#####", 67, "   67"},
      {"######", 1234, "  1234"},
      {"####.##", 2.24, "   2.24"},
      {"####.##", 0.5, "   0.50"},  // the 0 before the point
      {"####.##", -0.5, "  -0.50"},
      {"#####.##", -12.345, "  -12.35"},  // halves away from zero
      {".##", 0.5, ".50"},                // no room for the 0
      {"###.##", 1.005f, "  1.00"},       // the single-precision value lies below 1.005
      {"##.####", 0.7071, " 0.7071"},
      {"##.#", 7.5, " 7.5"},
      {"##.#", 10, "10.0"},
      {"Number answered:#####", 3, "Number answered:    3"},
      {"###", 1234, "%1234"},  // too wide: shown whole
      {"##", -7, "-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(picture(c.pic, c.value), c.shown) << c.pic << " " << c.value;
}

}  // namespace
}  // namespace drillkit
