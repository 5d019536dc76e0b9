#include "platform/real/terminal/console_colours.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {

void PrintTo(const CursesLook& l, std::ostream* os) {
  *os << "{fg " << l.fg << ", bg " << l.bg << (l.bold ? ", bold" : "") << (l.reverse ? ", reverse" : "") << "}";
}

namespace {

struct Case {
  int fg, bg, colours;
  CursesLook look;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << "fg " << c.fg << " bg " << c.bg << " on " << c.colours << " colours";
}

class ConsoleColours : public testing::TestWithParam<Case> {};

TEST_P(ConsoleColours, MapToTheTerminal) {
  const Case& c = GetParam();
  EXPECT_EQ(curses_look(c.fg, c.bg, c.colours), c.look) << "fg " << c.fg << " bg " << c.bg << " on " << c.colours;
}

// Curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
INSTANTIATE_TEST_SUITE_P(Table, ConsoleColours,
                         testing::Values(
                             // 256 and 16 colours: the bright colours are colours of their own.
                             Case{7, 0, 256, {7, 0, false, false}},    // light grey on black
                             Case{1, 4, 256, {4, 1, false, false}},    // blue on red: the two change places
                             Case{3, 6, 256, {6, 3, false, false}},    // cyan on brown
                             Case{2, 5, 256, {2, 5, false, false}},    // green and magenta stay
                             Case{14, 1, 256, {11, 4, false, false}},  // yellow on blue
                             Case{9, 0, 16, {12, 0, false, false}},    // light blue
                             Case{12, 7, 16, {9, 7, false, false}},    // light red on light grey
                             Case{15, 0, 16, {15, 0, false, false}},   // white
                             Case{8, 0, 16, {8, 0, false, false}},     // dark grey
                             // 8 colours: a bright foreground is drawn bold.
                             Case{14, 1, 8, {3, 4, true, false}}, Case{9, 2, 8, {4, 2, true, false}},
                             Case{4, 3, 8, {1, 6, false, false}},
                             // No colours: bright is bold, a coloured background reverse video.
                             Case{15, 0, 0, {-1, -1, true, false}}, Case{0, 7, 0, {-1, -1, false, true}},
                             Case{7, 0, 0, {-1, -1, false, false}}));

TEST(ConsoleColours, EveryConsoleColourHasItsOwnCursesColour) {
  bool seen[8] = {};
  for (int c = 0; c < 8; ++c) {
    const short mapped = curses_colour(c);
    ASSERT_GE(mapped, 0);
    ASSERT_LT(mapped, 8);
    EXPECT_FALSE(seen[mapped]) << c;
    seen[mapped] = true;
  }
}

}  // namespace
}  // namespace platform
