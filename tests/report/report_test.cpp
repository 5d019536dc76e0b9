// The teacher's report read back as a teacher reads it: a small class's
// every cell, class mean, student count, list of topics to work on, trend
// point and total found in the PDF's words where they belong; a large
// class on one page; and what is refused, with nothing left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "quillon/command_line.h"
#include "quillon/report/report_command.h"
#include "tests/quillon/results_fixture.h"
#include "tests/quillon/temp_config_dir.h"
#include "tests/worksheet/pdf_reading.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using worksheet_testing::pdf_words;
using worksheet_testing::Word;
using worksheet_testing::WordPage;

// Three students over three weeks of December 2026 (Tuesday 1 to Monday
// 21), in two downloaded files; ben's first visit to Circles is in both.
// One line is damaged.
const char* const first_file =
    "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit\n"
    "2026-12-01T09:00:00Z,ana,geometry-drills,1,Circles,10,5,50,300,0\n"
    "2026-12-08T09:00:00Z,ana,geometry-drills,1,Circles,10,7,70,240,0\n"
    "2026-12-15T09:00:00Z,ana,geometry-drills,1,Circles,10,9,90,180,0\n"
    "2026-12-02T10:00:00Z,ben,geometry-drills,1,Circles,10,2,20,600,0\n"
    "2026-12-03T10:00:00Z,ben,intro-drills,3,Inequalities and Sets,8,4,50,420,0\n"
    "2026-12-09T10:00:00Z,carla,intro-drills,3,Inequalities and Sets,10,10,100,120,0\n"
    "not a result,at all\n";
const char* const second_file =
    "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit\r\n"
    "2026-12-02T10:00:00Z,ben,geometry-drills,1,Circles,10,2,20,600,0\r\n"
    "2026-12-21T10:00:00Z,ben,geometry-drills,1,Circles,10,4,40,540,0\r\n"
    "2026-12-16T11:00:00Z,carla,geometry-drills,1,Circles,5,4,80,60,0\r\n"
    "2026-12-10T11:00:00Z,carla,linear-drills,4,Systems of Equations,4,1,25,900,0\r\n";

struct Report : ::testing::Test {
  TempConfigDir dir;
  fs::path pdf = dir.root / "class.pdf";
  std::ostringstream err;

  void SetUp() override {
    use_utc_as_local_time();
    ::setenv("LC_PAPER", "C", 1);
    std::ofstream(dir.root / "a.csv") << first_file;
    std::ofstream(dir.root / "b.csv") << second_file;
  }

  int run(std::vector<std::string> words) {
    std::vector<std::string_view> args(words.begin(), words.end());
    const ParsedCommandLine parsed = parse_command_line(args);
    if (!parsed.line) {
      ADD_FAILURE() << parsed.error;
      return -1;
    }
    // 4 January 2027, noon.
    return make_report(*parsed.line, {dir.root / "own-results", dir.root / "quillon.conf"}, err, 1799064000);
  }
  std::vector<std::string> class_report() {
    return {"--report", pdf.string(), "--from", (dir.root / "a.csv").string(), (dir.root / "b.csv").string()};
  }
};

// The words of a page on one line of text (their tops within a point of
// `y`), left to right.
std::vector<std::string> row_at(const WordPage& page, double y) {
  std::vector<Word> row;
  for (const Word& w : page.words) {
    if (std::abs(w.y0 - y) < 1.0) row.push_back(w);
  }
  std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
  std::vector<std::string> texts;
  for (const Word& w : row) texts.push_back(w.text);
  return texts;
}

const Word* find_word(const WordPage& page, const std::string& text) {
  for (const Word& w : page.words) {
    if (w.text == text) return &w;
  }
  return nullptr;
}

// Words on one line closer than a blank's width, joined into the phrase
// they were drawn as, with the phrase's box.
std::vector<Word> phrases(const WordPage& page) {
  std::vector<Word> words = page.words;
  std::sort(words.begin(), words.end(),
            [](const Word& a, const Word& b) { return std::abs(a.y0 - b.y0) < 1.0 ? a.x0 < b.x0 : a.y0 < b.y0; });
  std::vector<Word> joined;
  for (const Word& w : words) {
    Word* last = joined.empty() ? nullptr : &joined.back();
    if (last && std::abs(last->y0 - w.y0) < 1.0 && w.x0 - last->x1 < 6.0) {
      last->text += " " + w.text;
      last->x1 = w.x1;
    } else {
      joined.push_back(w);
    }
  }
  return joined;
}

const Word* find_phrase(const std::vector<Word>& phrases, const std::string& text) {
  for (const Word& w : phrases) {
    if (w.text == text) return &w;
  }
  return nullptr;
}

// Whether two phrases stand one above the other, centred alike (a bar's
// figure over its date).
bool stacked(const std::vector<Word>& all, const std::string& above, const std::string& below) {
  for (const Word& a : all) {
    for (const Word& b : all) {
      if (a.text == above && b.text == below && a.y1 < b.y0 && std::abs((a.x0 + a.x1) / 2 - (b.x0 + b.x1) / 2) < 3.0) {
        return true;
      }
    }
  }
  return false;
}

// Whether two phrases stand on one line, the first left of the second.
bool side_by_side(const std::vector<Word>& all, const std::string& left, const std::string& right) {
  const Word* l = find_phrase(all, left);
  const Word* r = find_phrase(all, right);
  return l && r && std::abs(l->y0 - r->y0) < 1.0 && l->x1 < r->x0;
}

std::string page_text(const WordPage& page) {
  std::string text;
  for (const Word& w : page.words) text += w.text + " ";
  return text;
}

TEST_F(Report, ASmallClassEveryCellMeanAndTotalWhereItBelongs) {
  ASSERT_EQ(run(class_report()), 0) << err.str();
  EXPECT_EQ(err.str(), "quillon: 1 damaged line skipped in " + (dir.root / "a.csv").string() + "\n");
  const std::vector<WordPage> pages = pdf_words(pdf);
  // The class with its topics to work on, then a page per student.
  ASSERT_EQ(pages.size(), 4u);
  const WordPage& first = pages[0];
  const std::string text = page_text(first);
  EXPECT_NE(text.find("1 December 2026 to 21 December 2026 · 3 students, 9 results, 3 topics"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Left out: 1 damaged line skipped in"), std::string::npos);

  // The grid: topics in the main menu's order (intro, linear, geometry),
  // students by name, each cell the latest percentage; empty: not tried.
  const Word* ana = find_word(first, "ana");
  const Word* ben = find_word(first, "ben");
  const Word* carla = find_word(first, "carla");
  ASSERT_TRUE(ana && ben && carla);
  EXPECT_LT(ana->y0, ben->y0);
  EXPECT_LT(ben->y0, carla->y0);
  EXPECT_EQ(row_at(first, ana->y0), (std::vector<std::string>{"ana", "90"}));
  EXPECT_EQ(row_at(first, ben->y0), (std::vector<std::string>{"ben", "50", "40"}));
  EXPECT_EQ(row_at(first, carla->y0), (std::vector<std::string>{"carla", "100", "25", "80"}));
  // Each number in its topic's column: carla's row names the columns.
  std::vector<Word> carla_cells;
  for (const Word& w : first.words) {
    if (std::abs(w.y0 - carla->y0) < 1.0 && w.text != "carla") carla_cells.push_back(w);
  }
  std::sort(carla_cells.begin(), carla_cells.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
  ASSERT_EQ(carla_cells.size(), 3u);
  const auto column_of = [&](const Word& w) {
    const double centre = (w.x0 + w.x1) / 2;
    for (std::size_t i = 0; i < carla_cells.size(); ++i) {
      if (std::abs(centre - (carla_cells[i].x0 + carla_cells[i].x1) / 2) < 3) return static_cast<int>(i);
    }
    return -1;
  };
  for (const Word& w : first.words) {
    if (std::abs(w.y0 - ana->y0) < 1.0 && w.text == "90") {
      EXPECT_EQ(column_of(w), 2);
    }
    if (std::abs(w.y0 - ben->y0) < 1.0 && w.text == "50") {
      EXPECT_EQ(column_of(w), 0);
    }
    if (std::abs(w.y0 - ben->y0) < 1.0 && w.text == "40") {
      EXPECT_EQ(column_of(w), 2);
    }
  }
  // Beneath: each topic's class mean over its bar, how many tried it under it.
  const Word* mean_label = find_word(first, "mean");
  const Word* tried_label = find_word(first, "tried");
  ASSERT_TRUE(mean_label && tried_label);
  std::map<int, std::vector<std::string>> means;
  std::map<int, std::string> tried;
  for (const Word& w : first.words) {
    const int column = column_of(w);
    if (column < 0 || w.y0 <= carla->y0 + 2) continue;
    if (std::abs(w.y0 - tried_label->y0) < 1.0) {
      tried[column] = w.text;
    } else if (w.y0 < tried_label->y0 && w.y0 > carla->y0 + 5) {
      means[column].push_back(w.text);
    }
  }
  // Inequalities (50, 100) 75; Systems 25; Circles (90, 40, 80) 70.
  EXPECT_EQ(means, (std::map<int, std::vector<std::string>>{{0, {"75"}}, {1, {"25"}}, {2, {"70"}}}));
  EXPECT_EQ(tried, (std::map<int, std::string>{{0, "2"}, {1, "1"}, {2, "3"}}));

  // The topics to work on, weakest first, with the students below 60 %.
  const std::string lists = text.substr(text.find("Topics to work on"));
  EXPECT_NE(lists.find("Topics to work on (below 60 %)"), std::string::npos);
  const std::size_t systems = lists.find("Systems of Equations (linear, L4): class mean 25 %, tried by 1 of 3");
  const std::size_t circles = lists.find("Circles (geometry, G1): class mean 70 %, tried by 3 of 3");
  const std::size_t inequalities = lists.find("Inequalities and Sets (intro, I3): class mean 75 %, tried by 2 of 3");
  ASSERT_NE(systems, std::string::npos) << lists;
  ASSERT_NE(circles, std::string::npos) << lists;
  ASSERT_NE(inequalities, std::string::npos) << lists;
  EXPECT_LT(systems, circles);
  EXPECT_LT(circles, inequalities);
  EXPECT_NE(lists.find("Below 60 %: carla 25 %"), std::string::npos);
  EXPECT_NE(lists.find("Below 60 %: ben 40 %"), std::string::npos);
  EXPECT_NE(lists.find("Below 60 %: ben 50 %"), std::string::npos);

  // ana's page: her totals, Circles' trend ending at 90 %, a bar a week.
  const std::string ana_page = page_text(pages[1]);
  EXPECT_EQ(ana_page.find("ana "), 0u) << ana_page;
  EXPECT_NE(ana_page.find("3 results · 30 problems answered · 21 correct (70 %) · time spent 12 min"),
            std::string::npos)
      << ana_page;
  const std::vector<Word> ana_phrases = phrases(pages[1]);
  EXPECT_TRUE(side_by_side(ana_phrases, "G1 Circles", "90 %"));
  EXPECT_TRUE(side_by_side(ana_phrases, "1 Dec", "15 Dec")) << "the chart's first and last day";
  // Weeks from Monday 30 November: 5, 4 and 3 minutes.
  EXPECT_TRUE(stacked(ana_phrases, "5 min", "30 Nov"));
  EXPECT_TRUE(stacked(ana_phrases, "4 min", "7 Dec"));
  EXPECT_TRUE(stacked(ana_phrases, "3 min", "14 Dec"));
  const std::string ben_page = page_text(pages[2]);
  EXPECT_NE(ben_page.find("3 results · 28 problems answered · 10 correct (36 %) · time spent 26 min"),
            std::string::npos)
      << ben_page;
  const std::vector<Word> ben_phrases = phrases(pages[2]);
  EXPECT_TRUE(side_by_side(ben_phrases, "I3 Inequalities and Sets", "50 %"));
  EXPECT_TRUE(side_by_side(ben_phrases, "G1 Circles", "40 %"));
  // The weeks without practice keep their places, with no bar.
  EXPECT_TRUE(stacked(ben_phrases, "17 min", "30 Nov"));
  EXPECT_TRUE(stacked(ben_phrases, "9 min", "21 Dec"));
  EXPECT_TRUE(find_phrase(ben_phrases, "7 Dec") && find_phrase(ben_phrases, "14 Dec"));
}

TEST_F(Report, APeriodAndUsersChooseWhatIsReported) {
  std::vector<std::string> args = class_report();
  args.insert(args.end(), {"--since", "2026-12-08", "--until", "2026-12-15", "--user", "ana", "--user", "carla"});
  ASSERT_EQ(run(args), 0) << err.str();
  const std::vector<WordPage> pages = pdf_words(pdf);
  ASSERT_EQ(pages.size(), 3u);
  const std::string text = page_text(pages[0]);
  EXPECT_NE(text.find("8 December 2026 to 15 December 2026 · 2 students, 4 results, 3 topics"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("ben"), std::string::npos);
}

TEST_F(Report, AStudentsOwnReport) {
  write_results(dir.root / "own-results",
                {result("2026-12-01T09:00:00Z", "trig-drills", 2, "Right Triangles", 4, 3, 75)});
  ASSERT_EQ(run({"--report", pdf.string()}), 0) << err.str();
  const std::vector<WordPage> pages = pdf_words(pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(page_text(pages[0]).find("Results of ana 1 December 2026 · 1 student, 1 result, 1 topic"), 0u)
      << page_text(pages[0]);
}

TEST_F(Report, AClassOfFortyAndTwentyTwoTopicsOnOnePage) {
  std::ostringstream csv;
  csv << "when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit\n";
  const std::pair<const char*, int> programs[] = {{"intro-drills", 7},  {"polynomial-drills", 3},
                                                  {"linear-drills", 4}, {"fraction-drills", 2},
                                                  {"trig-drills", 2},   {"geometry-drills", 4}};
  std::vector<std::string> names;
  for (int s = 0; s < 40; ++s) {
    names.push_back(s == 7 ? "alexandrina-konstantinopoulou-papadimitriou" : "student" + std::to_string(10 + s));
    for (const auto& [program, topics] : programs) {
      for (int t = 1; t <= topics; ++t) {
        const int correct = (s * 7 + t * 3) % 11;
        csv << "2026-12-0" << 1 + t % 9 << "T10:00:00Z," << names.back() << ',' << program << ',' << t
            << ",A topic with a long name " << t << ",10," << correct << ',' << correct * 10 << ",60,0\n";
      }
    }
  }
  std::ofstream(dir.root / "big.csv") << csv.str();
  ASSERT_EQ(run({"--report", pdf.string(), "--from", (dir.root / "big.csv").string()}), 0) << err.str();
  const std::vector<WordPage> pages = pdf_words(pdf);
  ASSERT_GE(pages.size(), 41u);
  const std::vector<Word> first = phrases(pages[0]);
  const Word* mean = find_phrase(first, "Class mean");
  ASSERT_TRUE(mean) << "the bars on the same page";
  for (const std::string& name : names) {
    if (name.size() < 20) {
      EXPECT_TRUE(find_phrase(first, name)) << name;
    }
  }
  // A name too long for its column is cut with an ellipsis (the PDF keeps
  // the whole name as the text behind it), never reaching into the grid.
  const Word* long_name = nullptr;
  for (const Word& w : first) {
    if (w.y0 < mean->y0 && w.text.starts_with("alexandrina")) long_name = &w;
  }
  ASSERT_TRUE(long_name);
  for (const Word& w : pages[0].words) {
    if (std::abs(w.y0 - long_name->y0) < 1.0 && w.x0 > long_name->x0) {
      EXPECT_LT(long_name->x1, w.x0) << w.text;
    }
  }
  for (const Word& w : pages[0].words) {
    EXPECT_GE(w.x0, 35.0) << w.text;
    EXPECT_LE(w.x1, pages[0].width - 35.0) << w.text;
  }
}

// quillon --report as a teacher types it: the main menu program starts the
// report program in its place; "-" sends the PDF to standard output.
TEST_F(Report, TheMainMenuProgramStartsTheReport) {
  const std::string a = (dir.root / "a.csv").string();
  const std::string command = std::string("'") + QUILLON_PROGRAM + "' --report ";
  EXPECT_EQ(std::system((command + "'" + pdf.string() + "' --from '" + a + "' 2>/dev/null").c_str()), 0);
  EXPECT_EQ(pdf_words(pdf).size(), 4u);
  const fs::path piped = dir.root / "piped.pdf";
  EXPECT_EQ(std::system((command + "- --from '" + a + "' 2>/dev/null >'" + piped.string() + "'").c_str()), 0);
  EXPECT_EQ(pdf_words(piped).size(), 4u);
  // A bad command line is told by quillon itself, before anything starts.
  EXPECT_EQ(WEXITSTATUS(std::system((command + "x.pdf --below 0 2>/dev/null").c_str())), 2);
}

TEST_F(Report, RefusesBadInputWithOneLineAndLeavesNothing) {
  std::ofstream(dir.root / "other.csv") << "name,score\nana,3\n";
  // A report made read-only stays as it is, whoever makes the next one.
  std::ofstream(dir.root / "kept.pdf") << "the old report";
  fs::permissions(dir.root / "kept.pdf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string a = (dir.root / "a.csv").string();
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {{"--report", pdf.string(), "--from", a, "--user", "dora"}, 2, "quillon: no results of the user dora\n"},
      {{"--report", pdf.string(), "--from", a, "--since", "2027-01-01"},
       2,
       "quillon: --report: no results since 2027-01-01\n"},
      {{"--report", pdf.string(), "--from", (dir.root / "other.csv").string()},
       2,
       "quillon: " + (dir.root / "other.csv").string() +
           ": not a results file of Quillon Drills (its first line is not \"when,user,program,topic_number,topic,"
           "answered,correct,percent,seconds,time_limit\")\n"},
      {{"--report", pdf.string(), "--from", (dir.root / "missing.csv").string()},
       1,
       "quillon: " + (dir.root / "missing.csv").string() + ": No such file or directory\n"},
      {{"--report", (dir.root / "no-such-dir" / "r.pdf").string(), "--from", (dir.root / "b.csv").string()},
       2,
       "quillon: cannot write " + (dir.root / "no-such-dir" / "r.pdf").string() + ": No such file or directory\n"},
      {{"--report", (dir.root / "kept.pdf").string(), "--from", (dir.root / "b.csv").string()}, 2, "read-only"},
  };
  for (const auto& c : cases) {
    err.str("");
    EXPECT_EQ(run(c.args), c.status) << c.args.back();
    const std::string last =
        err.str().substr(err.str().find('\n', 0) == std::string::npos ? 0 : err.str().rfind("quillon: "));
    if (c.message == "read-only") {
      EXPECT_TRUE(last.starts_with("quillon: cannot write " + (dir.root / "kept.pdf").string() + ": ")) << last;
    } else {
      EXPECT_EQ(last, c.message);
    }
    EXPECT_FALSE(fs::exists(pdf));
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.root)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"a.csv", "b.csv", "kept.pdf", "other.csv"})) << "nothing half-written";
  std::ifstream kept(dir.root / "kept.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the old report");
}

}  // namespace
}  // namespace quillon
