// The renderer's bytes, frame after frame, on terminals described here in
// full (xterm's sequences), so that no terminfo entry of the machine counts.
#include "platform/real/terminal/screen_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

TerminalCodes xterm(int colours) {
  TerminalCodes codes;
  codes.cup = "\x1b[%i%p1%d;%p2%dH";
  codes.hpa = "\x1b[%i%p1%dG";
  codes.vpa = "\x1b[%i%p1%dd";
  codes.cuf = "\x1b[%p1%dC";
  codes.cub1 = "\b";
  codes.cud1 = "\n";
  codes.cr = "\r";
  codes.el = "\x1b[K";
  if (colours >= 16) {
    codes.setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
    codes.setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  } else if (colours > 0) {
    codes.setaf = "\x1b[3%p1%dm";
    codes.setab = "\x1b[4%p1%dm";
  }
  codes.colours = colours;
  codes.bold = "\x1b[1m";
  codes.rev = "\x1b[7m";
  codes.sgr0 = "\x1b(B\x1b[m";
  codes.clear = "\x1b[H\x1b[2J";
  codes.civis = "\x1b[?25l";
  codes.cnorm = "\x1b[?12l\x1b[?25h";
  codes.cvvis = "\x1b[?12;25h";
  codes.ss = "\x1b[%p1%d q";
  codes.bce = true;
  codes.am = true;
  codes.xenl = true;
  return codes;
}

// Bright white on blue with a countdown on row 22 and the cursor in an answer
// field on row 17, as a drill's problem screen has them.
Screen problem_screen() {
  Screen screen;
  screen.set_colors(15, 1);
  screen.clear();
  screen.locate(22, 27);
  screen.print("30 seconds remaining");
  screen.locate(17, 49);
  return screen;
}

// Text printed in the current colours, the cursor left where it was (in
// the answer field), as the drills redraw their countdown.
void put(Screen& s, int row, int col, const char* cp437) {
  const Cursor cursor = s.cursor();
  s.locate(row, col);
  s.print(cp437);
  s.locate(cursor.row, cursor.col);
}

// The bytes of the frame `change` makes of the problem screen, once the
// problem screen itself is shown.
std::string bytes_of_change(ScreenRenderer& renderer, void (*change)(Screen&)) {
  Screen screen = problem_screen();
  renderer.frame(screen);
  change(screen);
  return renderer.frame(screen);
}

struct Change {
  const char* name;
  int colours;
  void (*change)(Screen&);
  std::string bytes;
  int rows = 25;
  int cols = 80;
  bool bce = true;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

class Changes : public testing::TestWithParam<Change> {};

TEST_P(Changes, SendOnlyWhatDiffers) {
  TerminalCodes codes = xterm(GetParam().colours);
  codes.bce = GetParam().bce;
  ScreenRenderer renderer(codes, GetParam().rows, GetParam().cols);
  EXPECT_EQ(bytes_of_change(renderer, GetParam().change), GetParam().bytes);
}

void tick(Screen& s) { put(s, 22, 27, "29"); }
void countdown_gone(Screen& s) { put(s, 22, 27, "                    "); }

INSTANTIATE_TEST_SUITE_P(
    Table, Changes,
    testing::Values(
        // In the colours the terminal already has: no colours sent, and the
        // cursor goes back to the answer field.
        Change{"countdown_tick", 256, tick, "\x1b[22;27H29\x1b[17;49H"},
        Change{"countdown_tick_centred", 256, tick, "\x1b[24;37H29\x1b[19;59H", 30, 100},
        Change{"countdown_tick_on_24_rows", 256, tick, "\x1b[22;27H29\x1b[17;49H", 24, 80},
        Change{"one_cell", 256, [](Screen& s) { put(s, 22, 28, "1"); }, "\x1b[22;28H1\x1b[17;49H"},
        Change{"nothing", 256, [](Screen&) {}, ""},
        // New colours are sent once for a run; the run's next cells need no move.
        Change{"run_in_new_colours", 256,
               [](Screen& s) {
                 s.set_colors(14, 4);
                 put(s, 5, 10, "ABC");
               },
               "\x1b[5;10H\x1b[93m\x1b[41mABC\x1b[17;49H"},
        Change{"new_background_only", 256,
               [](Screen& s) {
                 s.set_colors(15, 2);
                 put(s, 5, 10, "A");
               },
               "\x1b[5;10H\x1b[42mA\x1b[17;49H"},
        // An unchanged cell between two changed ones costs less written again than a move.
        Change{"short_gap", 256,
               [](Screen& s) {
                 put(s, 5, 10, "A");
                 put(s, 5, 12, "B");
               },
               "\x1b[5;10HA B\x1b[17;49H"},
        Change{"long_gap", 256,
               [](Screen& s) {
                 put(s, 5, 10, "A");
                 put(s, 5, 30, "B");
               },
               "\x1b[5;10HA\x1b[30GB\x1b[17;49H"},
        Change{"same_column_below", 256,
               [](Screen& s) {
                 put(s, 5, 10, "A");
                 put(s, 6, 11, "B");
               },
               "\x1b[5;10HA\nB\x1b[17;49H"},
        // The rest of a row blanked at once where clearing fills with the
        // background, and only there.
        Change{"row_end_blanked", 256, countdown_gone, "\x1b[22;27H\x1b[K\x1b[17;49H"},
        Change{"row_end_blanked_no_bce", 256, countdown_gone, "\x1b[22;27H" + std::string(20, ' ') + "\x1b[17;49H", 25,
               80, false},
        Change{"row_end_blanked_beside_the_surround", 256, countdown_gone,
               "\x1b[24;37H" + std::string(20, ' ') + "\x1b[19;59H", 30, 100},
        // Without colours the background is reverse video, which clearing does not give.
        Change{"no_colours_row_end_blanked", 0, countdown_gone, "\x1b[22;27H" + std::string(20, ' ') + "\x1b[17;49H"},
        Change{"box_character", 256, [](Screen& s) { put(s, 5, 10, "\xC9"); }, "\x1b[5;10H\xe2\x95\x94\x1b[17;49H"},
        Change{"cursor_moved", 256, [](Screen& s) { s.locate(3, 5); }, "\x1b[3;5H"},
        Change{"cursor_hidden", 256, [](Screen& s) { s.show_cursor(false); }, "\x1b[?25l"},
        Change{"cursor_off_the_screen", 256, [](Screen& s) { s.locate(17, 81); }, "\x1b[?25l"},
        Change{"insert_cursor", 256, [](Screen& s) { s.set_cursor_shape(2, 7); }, "\x1b[1 q"},
        // Eight colours: bright is bold, and only sgr0 turns bold off again.
        Change{"eight_colours_bold_off", 8,
               [](Screen& s) {
                 s.set_colors(7, 1);
                 put(s, 5, 10, "x");
               },
               "\x1b[5;10H\x1b(B\x1b[m\x1b[37m\x1b[44mx\x1b[17;49H"},
        Change{"eight_colours_same", 8, tick, "\x1b[22;27H29\x1b[17;49H"},
        // No colours: a coloured background is reverse video.
        Change{"no_colours_reverse_off", 0,
               [](Screen& s) {
                 s.set_colors(7, 0);
                 put(s, 5, 10, "x");
               },
               "\x1b[5;10H\x1b(B\x1b[mx\x1b[17;49H"},
        Change{"no_colours_same", 0, tick, "\x1b[22;27H29\x1b[17;49H"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ScreenRenderer, FirstFrameClearsInTheBorderColourAndDrawsEveryCell) {
  ScreenRenderer renderer(xterm(256), 25, 80);
  Screen screen = problem_screen();
  screen.set_border(2);
  const std::string bytes = renderer.frame(screen);
  // Attributes unknown at first: reset, then the surround's colours for the clear.
  EXPECT_TRUE(bytes.starts_with("\x1b(B\x1b[m\x1b[30m\x1b[42m\x1b[H\x1b[2J\x1b[97m\x1b[44m   "))
      << testing::PrintToString(bytes);
  EXPECT_TRUE(bytes.ends_with("\x1b[17;49H\x1b[?12l\x1b[?25h\x1b[3 q"))
      << testing::PrintToString(bytes.substr(bytes.size() - 40));
  EXPECT_EQ(bytes.find("\x1b[97m", 30), std::string::npos) << "the screen's colours sent more than once";
  const std::string cells = bytes.substr(0, bytes.rfind("\x1b[17;49H"));
  EXPECT_EQ(std::count(cells.begin(), cells.end(), ' ') + 18, 80 * 25);  // every blank once, and the countdown
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 'H'), 1 + 24);  // the clear's home, and the start of each next row
}

TEST(ScreenRenderer, NewBorderForgottenStateAndResizeDrawEverythingAgain) {
  ScreenRenderer renderer(xterm(256), 25, 80);
  Screen screen = problem_screen();
  renderer.frame(screen);
  screen.set_border(3);
  const std::string border = renderer.frame(screen);
  EXPECT_TRUE(border.starts_with("\x1b[30m\x1b[46m\x1b[H\x1b[2J\x1b[97m\x1b[44m"))
      << testing::PrintToString(border.substr(0, 40));
  // The cursor already showed as an underline: it is neither shown nor styled again.
  EXPECT_TRUE(border.ends_with("\x1b[17;49H")) << testing::PrintToString(border.substr(border.size() - 40));

  renderer.forget();
  const std::string afresh = renderer.frame(screen);
  EXPECT_TRUE(afresh.starts_with("\x1b(B\x1b[m\x1b[30m\x1b[46m\x1b[H\x1b[2J"))
      << testing::PrintToString(afresh.substr(0, 40));
  EXPECT_TRUE(afresh.ends_with("\x1b[17;49H\x1b[?12l\x1b[?25h\x1b[3 q"));

  renderer.resize(30, 100);
  EXPECT_GT(renderer.frame(screen).size(), 80u * 25u);
}

TEST(ScreenRenderer, WithoutBackgroundClearingTheSurroundIsWrittenInBlanks) {
  TerminalCodes codes = xterm(8);
  codes.bce = false;
  ScreenRenderer renderer(codes, 26, 82);  // one column left and right, one row below
  const std::string bytes = renderer.frame(problem_screen());
  // Border 0 is black, which need not be the terminal's own background.
  EXPECT_TRUE(bytes.starts_with("\x1b(B\x1b[m\x1b[30m\x1b[40m\x1b[H\x1b[2J \x1b[82G \x1b[2;1H \x1b[82G"))
      << testing::PrintToString(bytes.substr(0, 60));
  EXPECT_NE(bytes.find("\x1b[26;1H" + std::string(82, ' ')), std::string::npos);
}

struct Request {
  const char* name;
  int rows, cols;
  std::vector<std::string> lines;  // from the top left, a line each
};
// Named in test listings by what it is, not by its lines.
void PrintTo(const Request& c, std::ostream* out) { *out << c.name; }

class TooSmallTerminals : public testing::TestWithParam<Request> {};

// The request wraps at word ends to fit the window (its last column never
// written), from the top left, as many lines as the window has rows.
TEST_P(TooSmallTerminals, ShowTheRequestInLinesThatFit) {
  const Request& c = GetParam();
  ScreenRenderer renderer(xterm(256), c.rows, c.cols);
  std::string expected = "\x1b(B\x1b[m\x1b[H\x1b[2J";
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    if (i > 0) expected += "\x1b[" + std::to_string(i + 1) + ";1H";
    expected += c.lines[i];
  }
  expected += "\x1b[?25l";
  EXPECT_EQ(renderer.frame(problem_screen()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TooSmallTerminals,
    testing::Values(
        Request{"one_line", 24, 79, {"Please make this window at least 80 columns wide and 24 rows high."}},
        Request{"just_one_line", 10, 67, {"Please make this window at least 80 columns wide and 24 rows high."}},
        Request{"two_lines", 20, 60, {"Please make this window at least 80 columns wide and 24", "rows high."}},
        Request{
            "twenty_columns", 20, 20, {"Please make this", "window at least 80", "columns wide and 24", "rows high."}},
        Request{"fewer_rows_than_lines", 2, 20, {"Please make this", "window at least 80"}},
        Request{"a_word_longer_than_a_line", 5, 6, {"Pleas", "e", "make", "this", "windo"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ScreenRenderer, TooSmallATerminalShowsTheRequestOnce) {
  ScreenRenderer renderer(xterm(256), 20, 60);
  const std::string request = renderer.frame(problem_screen());
  EXPECT_TRUE(request.starts_with("\x1b(B\x1b[m\x1b[H\x1b[2JPlease make this window"))
      << testing::PrintToString(request);
  EXPECT_EQ(renderer.frame(problem_screen()), "");
  renderer.resize(25, 80);
  EXPECT_TRUE(renderer.frame(problem_screen()).starts_with("\x1b(B\x1b[m\x1b[30m\x1b[40m\x1b[H\x1b[2J"));
}

}  // namespace
}  // namespace platform
