// The results screen from the main menu's key 8, against results files.
#include <gtest/gtest.h>

#include "tests/quillon/menu_fixture.h"
#include "tests/quillon/results_fixture.h"

namespace quillon {
namespace {

// The main menu's key of the results screen.
const std::string results_screen(1, results_key);

using platform::Key;
using platform::Screen;

struct ResultsScreenTest : ::testing::Test {
  MenuFixture m;
  void SetUp() override {
    use_utc_as_local_time();
    m.results_file = m.dir.root / "data" / "quillon" / "results";
  }
  // A row as the screen should show it: texts at their columns from L.
  std::string row_of(std::initializer_list<std::pair<int, std::string>> texts) const {
    std::string r(platform::screen_cols, ' ');
    for (const auto& [col, text] : texts) r.replace(static_cast<std::size_t>(m.L() + col - 1), text.size(), text);
    return r;
  }
};

TEST_F(ResultsScreenTest, TheLatestResultsUnderTheirDaysAndTheSummaryBeneath) {
  write_results(*m.results_file,
                {result("2026-12-21T15:02:09Z", "geometry-drills", 1, "Circles", 10, 8, 80),
                 result("2026-12-22T09:40:00Z", "linear-drills", 1, "Graphs of Linear Functions", 4, 1, 25),
                 result("2026-12-22T10:05:30Z", "geometry-drills", 1, "Circles", 5, 5, 100)},
                "a damaged line\n");
  m.keys().type(results_screen).check([&](const Screen& s) {
    EXPECT_EQ(s.row_text(4), m.line(9, "QUILLON DRILLS"));
    EXPECT_EQ(s.row_text(6), m.line(13, "Results"));
    EXPECT_EQ(s.row_text(8), row_of({{-2, "Time"}, {4, "Topic"}, {31, "Done"}, {36, "Score"}}));
    EXPECT_EQ(s.row_text(9), m.line(-2, "Tuesday 22 December 2026"));
    EXPECT_EQ(s.row_text(10), row_of({{-2, "10:05"}, {4, "Circles"}, {31, "   5"}, {36, "100 %"}}));
    EXPECT_EQ(s.row_text(11), row_of({{-2, "09:40"}, {4, "Graphs of Linear Functions"}, {31, "   4"}, {36, " 25 %"}}));
    EXPECT_EQ(s.row_text(12), m.line(-2, "Monday 21 December 2026"));
    EXPECT_EQ(s.row_text(13), row_of({{-2, "15:02"}, {4, "Circles"}, {31, "  10"}, {36, " 80 %"}}));
    EXPECT_EQ(s.row_text(14), m.line(0, ""));
    // Circles twice: 13 of 15; the topic practised last stands first.
    EXPECT_EQ(s.row_text(19), m.line(0, ""));
    // Beside each topic the bar of its latest percentages, oldest first:
    // 80 % and 100 % full blocks, 25 % a medium shade.
    const std::string full(1, static_cast<char>(219));
    const std::string medium(1, static_cast<char>(177));
    EXPECT_EQ(s.row_text(20), row_of({{-2, "Topic"}, {16, "Trend"}, {22, "Visits"}, {31, "Done"}, {36, "Score"}}));
    EXPECT_EQ(s.row_text(21), row_of({{-2, "Circles"}, {16, full + full}, {25, "  2"}, {31, "  15"}, {36, " 87 %"}}));
    EXPECT_EQ(s.row_text(22),
              row_of({{-2, "Graphs of Linear"}, {16, medium}, {25, "  1"}, {31, "   4"}, {36, " 25 %"}}));
    EXPECT_EQ(s.row_text(23), m.line(0, "")) << "the damaged line is skipped without a word";
    EXPECT_EQ(s.row_text(25), m.line(27, "Esc-Menu"));
    const Settings classic;
    EXPECT_EQ(s.cell(8, m.L() + 4).fg, classic.colors.title);
    EXPECT_EQ(s.cell(9, m.L()).fg, classic.colors.prompt);
    EXPECT_EQ(s.cell(10, m.L() + 4).fg, classic.colors.text);
  });
  m.keys().escape().check([&](const Screen& s) { EXPECT_EQ(s.row_text(6), m.line(12, "Main Menu")); });
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.fake.speaker.beeps(), 0);
}

// Where the results are kept under a name the student gave (the web page's
// learner), the heading names it, cut so that it stays on the screen.
TEST_F(ResultsScreenTest, TheHeadingNamesTheUserTheResultsAreKeptUnder) {
  write_results(*m.results_file, {result("2026-12-22T09:40:00Z", "geometry-drills", 1, "Circles", 4, 1, 25)});
  const struct {
    std::string user;
    std::string heading;
  } cases[] = {
      {"Lovelace, Ada", "Results of Lovelace, Ada"},
      {"Ada	Lovelace[2J", "Results of Ada?Lovelace?[2J"},
      {"Augusta Ada King, Countess of Lovelace", "Results of Augusta Ada King, Countes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    MenuFixture f;
    f.results_file = m.results_file;
    f.results_user = c.user;
    f.keys().type("8").check([&](const Screen& s) {
      EXPECT_EQ(s.row_text(6), f.line(16 - static_cast<int>(c.heading.size()) / 2, c.heading));
      EXPECT_EQ(s.row_text(8), row_of({{-2, "Time"}, {4, "Topic"}, {31, "Done"}, {36, "Score"}}));
    });
    f.keys().escape();
    EXPECT_FALSE(f.run());
  }
}

// A topic a student wrote by hand with C1 controls (as UTF-8 and as raw
// bytes) and text that is not UTF-8: each shown as '?'.
TEST_F(ResultsScreenTest, ControlCharactersAreShownAsQuestionMarks) {
  write_results(*m.results_file, {result("2026-12-22T09:40:00Z", "geometry-drills", 1,
                                         "Circles\xC2\x9b"
                                         "2J \x9b"
                                         "2J \x85\xE9t\xE9",
                                         4, 1, 25)});
  m.keys().type(results_screen).check([&](const Screen& s) {
    EXPECT_EQ(s.row_text(10), row_of({{-2, "09:40"}, {4, "Circles?2J ?2J ??t?"}, {31, "   4"}, {36, " 25 %"}}));
    EXPECT_EQ(s.row_text(22), row_of({{-2, "Circles?2J ?2J ??"},
                                      {16, std::string(1, static_cast<char>(177))},
                                      {25, "  1"},
                                      {31, "   4"},
                                      {36, " 25 %"}}));
  });
  m.keys().escape();
  EXPECT_FALSE(m.run());
}

TEST_F(ResultsScreenTest, TheTrendBarShowsTheLatestSevenVisitsInShades) {
  // Nine visits: the bar keeps the last seven, oldest first, a shade for
  // each quarter of the scale.
  const int percents[] = {100, 100, 0, 24, 25, 49, 50, 74, 75};
  std::vector<platform::ResultRecord> visits;
  for (int i = 0; i < 9; ++i) {
    visits.push_back(result("2026-12-2" + std::to_string(i) + "T09:00:00Z", "trig-drills", 2, "Right Triangles", 100,
                            percents[i], percents[i]));
  }
  write_results(*m.results_file, visits);
  m.keys().type("8").check([&](const Screen& s) {
    const std::string bar{static_cast<char>(176), static_cast<char>(176), static_cast<char>(177),
                          static_cast<char>(177), static_cast<char>(178), static_cast<char>(178),
                          static_cast<char>(219)};
    EXPECT_EQ(s.row_text(22), row_of({{-2, "Right Triangles"}, {16, bar}, {25, "  9"}, {31, " 900"}, {36, " 55 %"}}));
  });
  m.keys().escape();
  EXPECT_FALSE(m.run());
}

TEST_F(ResultsScreenTest, PagesOfOlderResultsWithTheirDayRepeated) {
  std::vector<platform::ResultRecord> many;
  for (int i = 0; i < 20; ++i) {
    many.push_back(result("2026-12-22T09:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00Z",
                          "geometry-drills", 1, "Circles", 1, 1, 100));
  }
  write_results(*m.results_file, many);
  // One topic: its summary takes three rows, the results rows 9 to 19, the
  // day's heading and ten results a page.
  m.keys().type(results_screen).check([&](const Screen& s) {
    EXPECT_EQ(s.row_text(10).substr(static_cast<std::size_t>(m.L() - 3), 5), "09:19");
    EXPECT_EQ(s.row_text(19).substr(static_cast<std::size_t>(m.L() - 3), 5), "09:10");
    EXPECT_EQ(s.row_text(25), row_of({{0, "PgDn-Older"}, {27, "Esc-Menu"}}));
  });
  m.keys().key(Key::extended(platform::scan::up));  // no newer page: a beep
  m.keys().key(Key::extended(platform::scan::page_down)).check([&](const Screen& s) {
    EXPECT_EQ(s.row_text(9), m.line(-2, "Tuesday 22 December 2026"));
    EXPECT_EQ(s.row_text(10).substr(static_cast<std::size_t>(m.L() - 3), 5), "09:09");
    EXPECT_EQ(s.row_text(19).substr(static_cast<std::size_t>(m.L() - 3), 5), "09:00");
    EXPECT_EQ(s.row_text(25), row_of({{12, "PgUp-Newer"}, {27, "Esc-Menu"}}));
    EXPECT_EQ(
        s.row_text(22),
        row_of(
            {{-2, "Circles"}, {16, std::string(7, static_cast<char>(219))}, {25, " 20"}, {31, "  20"}, {36, "100 %"}}));
  });
  m.keys().key(Key::extended(platform::scan::down));  // no older page: a beep
  m.keys().key(Key::extended(platform::scan::up)).check([&](const Screen& s) {
    EXPECT_EQ(s.row_text(10).substr(static_cast<std::size_t>(m.L() - 3), 5), "09:19");
  });
  m.keys().type("x").escape();
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.fake.speaker.beeps(), 3);
}

TEST_F(ResultsScreenTest, WithoutResultsItSaysSo) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* notice;
  } cases[] = {
      {"no file", [](const std::filesystem::path&) {}, "No results yet"},
      {"only the version line", [](const std::filesystem::path& f) { write_results(f, {}); }, "No results yet"},
      {"a directory in its place", [](const std::filesystem::path& f) { std::filesystem::create_directories(f); },
       "Results could not be read"},
      {"a newer format", [](const std::filesystem::path& f) { std::ofstream(f) << "quillon-results 2\n"; },
       "Results could not be read"},
  };
  for (const auto& c : cases) {
    MenuFixture fresh;
    fresh.results_file = fresh.dir.root / "results";
    c.make(*fresh.results_file);
    fresh.keys().type(results_screen).check([&](const Screen& s) {
      EXPECT_EQ(s.row_text(8), fresh.line(0, "")) << c.name;
      const std::string notice = c.notice;
      EXPECT_EQ(s.row_text(23), fresh.line(15 - static_cast<int>(notice.size()) / 2, notice)) << c.name;
    });
    fresh.keys().escape();
    EXPECT_FALSE(fresh.run()) << c.name;
  }
}

TEST_F(ResultsScreenTest, EveryMarginKeepsTheColumnsOnTheScreen) {
  write_results(*m.results_file,
                {result("2026-12-22T10:05:30Z", "linear-drills", 1, "Graphs of Linear Functions", 100, 99, 99)});
  for (const int margin : {3, 40}) {
    MenuFixture at;
    Settings s;
    s.left_margin = margin;
    ASSERT_TRUE(at.store.save_settings(s));
    at.results_file = m.results_file;
    at.keys().type(results_screen).check([&](const Screen& shown) {
      EXPECT_EQ(shown.row_text(9).substr(static_cast<std::size_t>(margin - 3), 7), "Tuesday") << margin;
      EXPECT_EQ(shown.row_text(10).substr(static_cast<std::size_t>(margin + 35), 5), " 99 %") << margin;
    });
    at.keys().escape();
    EXPECT_FALSE(at.run());
  }
}

}  // namespace
}  // namespace quillon
