// The PDF the worksheet program writes, read back with pdftotext and pdfinfo:
// the text of a fixed seed, every topic's problems and key with their
// characters intact, the same text for the same seed, no problem split
// across pages, the paper sizes and the options for the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "modules/drill_modules.h"
#include "platform/cp437.h"
#include "tests/handover/temp_dir.h"
#include "tests/worksheet/every_topic.h"
#include "tests/worksheet/pdf_reading.h"
#include "worksheet/paper_problem.h"
#include "worksheet/problem_collector.h"
#include "worksheet/problem_picker.h"

namespace {

using worksheet_testing::normalized;
using worksheet_testing::normalized_pages;
using worksheet_testing::pdf_info;
using worksheet_testing::pdf_text;
using worksheet_testing::run_worksheet;
using Pages = std::vector<std::vector<std::string>>;

// Writes a sheet in a fresh directory and reads its text back.
class PrintedSheet {
 public:
  explicit PrintedSheet(std::vector<std::string> args) {
    args.insert(args.end(), {"-o", "sheet.pdf"});
    const worksheet_testing::ProgramRun run = run_worksheet(args, dir.path());
    EXPECT_EQ(run.status, 0) << run.stderr_text;
    EXPECT_EQ(run.stderr_text, "");
    text = pdf_text(pdf());
    pages = normalized_pages(text);
  }
  std::filesystem::path pdf() const { return dir.path() / "sheet.pdf"; }

  TempDir dir;
  std::string text;
  Pages pages;
};

TEST(PrintedSheetText, AFixedSeedGivesTheExpectedText) {
  const PrintedSheet sheet({"--module", "geometry", "--topic", "1", "--problems", "4", "--seed", "5"});
  // Two columns, read across by pdftotext; "1π" as π; the score box beside
  // the title; the second "radius 16" drawn again; each circle drawn with
  // its radius or diameter labelled; the seed on the key only.
  const Pages expected{
      {"Geometry: Circles ___ / 4",
       "Name: Class: Date:",
       "Choose the best answer and circle its number.",                            //
       "1. If the radius of a circle is 2, 3. If the diameter of a circle is 2,",  //
       "then the circumference of the then the circumference of the",              //
       "circle is circle is",
       "2 2",  //
       "1) 2π 1) 8π",
       "2) 4π 2) 4π",
       "3) 8π 3) π",
       "4) π 4) 2π",                                                                 //
       "2. If the radius of a circle is 16, 4. If the diameter of a circle is 12,",  //
       "then the circumference of the then the circumference of the",                //
       "circle is circle is",
       "16 12",  //
       "1) 256π 1) 24π",
       "2) 8π 2) 6π",
       "3) 16π 3) 12π",
       "4) 32π 4) 144π",  //
       "Page 1 of 1"},
      {"Geometry: Circles", "Answer key", "1. 2) 4π 2. 4) 32π 3. 4) 2π 4. 3) 12π", "Seed 5 Key page 1 of 1"},
  };
  EXPECT_EQ(sheet.pages, expected) << sheet.text;
}

TEST(PrintedSheetText, TheSameSeedGivesTheSameTextAndAnotherSeedAnother) {
  const std::vector<std::string> args{"--module", "fraction-drills", "--topic", "2", "--problems", "12"};
  auto with_seed = [&](const char* seed) {
    std::vector<std::string> a = args;
    a.insert(a.end(), {"--seed", seed});
    return a;
  };
  const PrintedSheet first(with_seed("31"));
  EXPECT_EQ(PrintedSheet(with_seed("31")).text, first.text);
  EXPECT_NE(PrintedSheet(with_seed("32")).text, first.text);
  // Without a seed the sheet draws one and says which on the key, not on
  // the problems' pages: that seed prints it again.
  const PrintedSheet drawn(args);
  ASSERT_GE(drawn.pages.size(), 2u);
  for (std::size_t p = 0; p + 1 < drawn.pages.size(); ++p) {
    for (const std::string& line : drawn.pages[p]) {
      EXPECT_EQ(line.find("Seed"), std::string::npos) << "page " << p + 1 << ": " << line;
    }
  }
  const std::string& footer = drawn.pages.back().back();
  ASSERT_EQ(footer.rfind("Seed ", 0), 0u) << footer;
  const std::string seed = footer.substr(5, footer.find(' ', 5) - 5);
  EXPECT_EQ(PrintedSheet(with_seed(seed.c_str())).text, drawn.text);
}

// The words of a sheet's problems and of its key, each problem's words run
// together (pdftotext spaces words as it likes) with the page it is on.
struct ReadSheet {
  std::map<int, std::string> problems;         // number: its words, blanks dropped
  std::map<int, std::set<std::size_t>> pages;  // number: the pages its words are on
  std::map<int, std::string> key;
  // Per problem: its number's right edge (its column) and where the first
  // word after it begins, in tenths of a point.
  std::map<int, std::pair<long, long>> left_edges;
};

bool is_number(const std::string& word, int n) { return word == std::to_string(n) + "."; }

bool is_any_number(const std::string& word) {
  return word.size() >= 2 && word.back() == '.' && word.find_first_not_of("0123456789") == word.size() - 1;
}

using Line = std::vector<worksheet_testing::Word>;

// Words in lines, top to bottom, each line left to right: a raised exponent
// belongs to the line it overlaps.
std::vector<Line> lines_of(std::vector<worksheet_testing::Word> words) {
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.y1 < b.y1; });
  std::vector<Line> lines;
  double top = 0, bottom = -1;
  for (const worksheet_testing::Word& w : words) {
    if (lines.empty() || w.y0 >= bottom - 1 || w.y1 <= top + 1) {
      lines.emplace_back();
      top = w.y0;
      bottom = w.y1;
    }
    lines.back().push_back(w);
    top = std::min(top, w.y0);
    bottom = std::max(bottom, w.y1);
  }
  for (Line& line : lines) {
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
  }
  return lines;
}

// The sheet read as a reader reads it: page after page, the left column
// before the right one, line after line.
ReadSheet read_sheet(const std::vector<worksheet_testing::WordPage>& pages) {
  ReadSheet read;
  bool in_key = false;
  int current = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::vector<worksheet_testing::Word> columns[2];
    for (const worksheet_testing::Word& w : pages[p].words) {
      if (w.y0 > pages[p].height - 54) continue;  // the footer
      if (w.text == "Answer") in_key = true;
      columns[!in_key && w.x0 >= pages[p].width / 2 ? 1 : 0].push_back(w);
    }
    if (in_key) {
      int entry = 0;
      for (const Line& line : lines_of(columns[0])) {
        for (const worksheet_testing::Word& w : line) {
          if (is_any_number(w.text)) {
            entry = std::stoi(w.text);
          } else if (entry > 0) {
            read.key[entry] += w.text;
          }
        }
      }
      continue;
    }
    for (const auto& column : columns) {
      bool begun = false;  // the heading above a column's first problem is not a problem's
      for (const Line& line : lines_of(column)) {
        for (std::size_t i = 0; i < line.size(); ++i) {
          const worksheet_testing::Word& w = line[i];
          if (i == 0 && is_number(w.text, current + 1) && line.size() > 1) {
            ++current;
            begun = true;
            read.left_edges[current] = {std::lround(w.x1 * 10), std::lround(line[1].x0 * 10)};
            read.pages[current].insert(p);
          } else if (begun) {
            read.problems[current] += w.text;
            read.pages[current].insert(p);
          }
        }
      }
    }
  }
  return read;
}

// The runs' characters as the key prints them, without blanks.
std::string without_blanks(const std::vector<worksheet::Run>& runs) {
  std::string out;
  for (const char c : worksheet::runs_utf8(worksheet::inline_fractions(runs))) {
    if (c != ' ' && c != '^') out += c;
  }
  return out;
}

// A problem's characters in a fixed order: a stacked fraction's numerator
// and denominator are read on lines of their own.
std::multiset<std::string> characters(const std::string& utf8) {
  std::multiset<std::string> out;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    out.insert(utf8.substr(i, n));
    i += n;
  }
  return out;
}

std::string stacked_without_blanks(const std::vector<worksheet::Run>& runs) {
  std::string out;
  for (const worksheet::Run& r : runs) {
    if (r.fraction()) {
      out += stacked_without_blanks(r.numerator) + stacked_without_blanks(r.denominator);
      continue;
    }
    if (r.radical) out += "√";
    for (const char32_t c : r.text) {
      if (c != U' ') out += platform::utf8_encode(c);
    }
  }
  return out;
}

// The words a figure writes: its labels, the vertices' letters of a right
// triangle, the axes' names of a grid, the note of a figure not to scale.
std::string figure_words(const worksheet::Figure& f) {
  std::string out;
  for (const std::string& label : f.labels) out += label;
  if (f.kind == worksheet::FigureKind::right_triangle) out += "ABC";
  if (f.kind == worksheet::FigureKind::grid) out += "xy";
  const bool clamped =
      (f.kind == worksheet::FigureKind::triangle &&
       (!f.to_scale || f.shape < 30 || f.shape > 65 ||
        (f.labels[1] != "?" && (std::atof(f.labels[1].c_str()) < 30 || std::atof(f.labels[1].c_str()) > 65)))) ||
      (f.kind == worksheet::FigureKind::complementary && (f.shape < 25 || f.shape > 65)) ||
      (f.kind == worksheet::FigureKind::right_triangle && !f.to_scale);
  if (clamped) out += "(nottoscale)";
  return out;
}

// The key's entry as read back: a choice's digit and text, a typed answer in the page's signs.
std::string expected_key(const worksheet::SheetProblem& problem) {
  const worksheet::PaperProblem paper = worksheet::paper_problem(problem);
  if (!problem.blank) return problem.answer + ")" + without_blanks(paper.choices.at(std::stoul(problem.answer) - 1));
  return without_blanks(worksheet::key_text(problem.answer, paper.angle_answer));
}

// No word runs off the page or out of the margins, and no two overlap.
void expect_tidy_pages(const std::vector<worksheet_testing::WordPage>& pages) {
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const auto& words = pages[p].words;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const worksheet_testing::Word& a = words[i];
      EXPECT_TRUE(a.x0 >= 54 - 0.5 && a.x1 <= pages[p].width - 54 + 0.5 && a.y0 >= 0 && a.y1 <= pages[p].height)
          << "page " << p + 1 << ": '" << a.text << "' at " << a.x0 << ", " << a.y0;
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        const worksheet_testing::Word& b = words[j];
        const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
        const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
        EXPECT_FALSE(across > 0.2 && down > 0.2)
            << "page " << p + 1 << ": '" << a.text << "' overlaps '" << b.text << "'";
      }
    }
  }
}

// Pages of 12 problems of each topic on A4, problems and key: most fit one
// page in two columns with room to work; long choices, stacked fractions,
// systems and the figures take two.
int expected_pages(const std::string& topic) {
  static const std::map<std::string, int> more{
      {"intro_drills_1", 3},    {"intro_drills_2", 3},   {"linear_drills_3", 3},   {"linear_drills_4", 3},
      {"fraction_drills_1", 3}, {"trig_drills_2", 3},    {"geometry_drills_1", 3}, {"geometry_drills_2", 3},
      {"geometry_drills_3", 3}, {"geometry_drills_4", 3}};
  const auto found = more.find(topic);
  return found == more.end() ? 2 : found->second;
}

// Every topic of every program, the way a teacher looks at the sheet: each
// problem whole on one page, as printed for paper, from one left edge; no
// text off the page or over another; the key's entries; the page count of
// 12 problems; every page rendered by pdftoppm.
class EveryTopicPrinted : public ::testing::TestWithParam<worksheet_testing::ProgramTopic> {};

void printed_tidily(const worksheet_testing::ProgramTopic& p, const std::string& paper);

TEST_P(EveryTopicPrinted, ShowsTheProblemsAndTheirKeyTidily) {
  for (const std::string paper : {"a4", "letter"}) {
    SCOPED_TRACE(paper);
    printed_tidily(GetParam(), paper);
  }
}

void printed_tidily(const worksheet_testing::ProgramTopic& p, const std::string& paper_size) {
  constexpr int count = 12;
  constexpr int seed = 4242;
  const PrintedSheet sheet({"--module", std::string(p.program->program), "--topic", std::to_string(p.topic),
                            "--problems", std::to_string(count), "--seed", std::to_string(seed), "--paper",
                            paper_size});
  const auto module = p.program->make();
  const std::vector<worksheet::SheetProblem> problems = worksheet::sheet_problems(*module, p.topic, count, seed);

  const std::vector<worksheet_testing::WordPage> pages = worksheet_testing::pdf_words(sheet.pdf());
  if (paper_size == "a4") {
    EXPECT_EQ(static_cast<int>(pages.size()), expected_pages(p.name));
  }
  expect_tidy_pages(pages);
  const ReadSheet read = read_sheet(pages);
  ASSERT_EQ(read.problems.size(), problems.size()) << sheet.text;
  ASSERT_EQ(read.key.size(), problems.size()) << sheet.text;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const worksheet::PaperProblem paper = worksheet::paper_problem(problems[i]);
    std::string expected;
    for (const worksheet::PaperLine& line : paper.lines) {
      expected += stacked_without_blanks(line.runs);
      if (line.drawing) expected += figure_words(*line.drawing);
    }
    EXPECT_EQ(characters(read.problems.at(n)), characters(expected))
        << "problem " << n << ": " << read.problems.at(n) << " printed, " << expected << " laid out";
    EXPECT_EQ(read.pages.at(n).size(), 1u) << "problem " << n << " is split across pages";
    EXPECT_EQ(read.key.at(n), expected_key(problems[i])) << "problem " << n;
  }
  // One left edge in each column, at most two columns (a problem that
  // begins with a stacked fraction begins with its rule, not a word): the
  // numbers' right edges, and the first words' left edges beside them.
  std::vector<std::pair<double, std::vector<double>>> columns;
  for (const auto& [n, edge] : read.left_edges) {
    const worksheet::PaperProblem paper = worksheet::paper_problem(problems[static_cast<std::size_t>(n - 1)]);
    if (!paper.lines[0].runs.empty() && paper.lines[0].runs[0].fraction()) continue;
    auto column = std::find_if(columns.begin(), columns.end(),
                               [&](const auto& c) { return std::abs(c.first - edge.first / 10.0) < 1; });
    if (column == columns.end()) column = columns.insert(columns.end(), {edge.first / 10.0, {}});
    column->second.push_back(edge.second / 10.0);
  }
  EXPECT_LE(columns.size(), 2u);
  for (const auto& [column, lefts] : columns) {
    const auto [low, high] = std::minmax_element(lefts.begin(), lefts.end());
    EXPECT_LT(*high - *low, 0.3) << "column at " << column;
  }
  // Every page renders.
  const std::string render =
      "pdftoppm -r 20 -png '" + sheet.pdf().string() + "' '" + (sheet.dir.path() / "page").string() + "'";
  ASSERT_EQ(std::system(render.c_str()), 0);
  std::size_t pngs = 0;
  for (const auto& e : std::filesystem::directory_iterator(sheet.dir.path())) pngs += e.path().extension() == ".png";
  EXPECT_EQ(pngs, pages.size());
}

TEST(PrintedSheetPages, AtLeastThreeTrianglesAPageAndNoPageWithALoneOne) {
  for (const char* paper : {"a4", "letter"}) {
    const PrintedSheet sheet(
        {"--module", "trig", "--topic", "2", "--problems", "13", "--seed", "8", "--paper", paper, "--no-key"});
    const ReadSheet read = read_sheet(worksheet_testing::pdf_words(sheet.pdf()));
    ASSERT_EQ(read.problems.size(), 13u) << paper;
    std::map<std::size_t, int> on_page;
    for (const auto& [n, pages] : read.pages) {
      ASSERT_EQ(pages.size(), 1u) << paper << ": problem " << n;
      ++on_page[*pages.begin()];
    }
    for (const auto& [page, problems] : on_page) EXPECT_GE(problems, 3) << paper << ", page " << page + 1;
  }
}

TEST(PrintedSheetPages, WithoutTheKeyADrawnSeedIsToldSoThatTheKeyCanFollow) {
  TempDir dir;
  const std::vector<std::string> args{"--module", "geometry", "--topic", "2", "--problems", "5"};
  std::vector<std::string> no_key = args;
  no_key.insert(no_key.end(), {"--no-key", "-o", "sheet.pdf"});
  const worksheet_testing::ProgramRun run = run_worksheet(no_key, dir.path());
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const std::string lead = "quillon-worksheet: no key printed; --seed ";
  ASSERT_EQ(run.stderr_text.rfind(lead, 0), 0u) << run.stderr_text;
  const std::string seed = run.stderr_text.substr(lead.size(), run.stderr_text.find(' ', lead.size()) - lead.size());
  EXPECT_EQ(run.stderr_text, lead + seed + " --key-only prints it\n");
  EXPECT_EQ(pdf_text(dir.path() / "sheet.pdf").find("Seed"), std::string::npos);
  // That seed prints the same sheet, now with its key.
  std::vector<std::string> again = args;
  again.insert(again.end(), {"--seed", seed, "-o", "again.pdf"});
  const worksheet_testing::ProgramRun with_seed = run_worksheet(again, dir.path());
  ASSERT_EQ(with_seed.status, 0);
  EXPECT_EQ(with_seed.stderr_text, "");
  const Pages sheet = normalized_pages(pdf_text(dir.path() / "sheet.pdf"));
  const Pages whole = normalized_pages(pdf_text(dir.path() / "again.pdf"));
  ASSERT_GT(whole.size(), sheet.size());
  for (std::size_t p = 0; p < sheet.size(); ++p) EXPECT_EQ(sheet[p], whole[p]) << "page " << p + 1;
}

TEST(PrintedSheetPages, TheTextAndMathsFacesAreEmbeddedAsSubsets) {
  const PrintedSheet sheet({"--module", "linear", "--topic", "3", "--problems", "8", "--seed", "2"});
  const std::string fonts = worksheet_testing::command_output("pdffonts '" + sheet.pdf().string() + "'");
  std::istringstream lines(fonts);
  std::string line;
  std::set<std::string> faces;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2) continue;  // the heading and its rule
    std::istringstream words(line);
    std::string name;
    words >> name;
    const std::size_t plus = name.find('+');
    ASSERT_EQ(plus, 6u) << "not a subset: " << line;
    faces.insert(name.substr(plus + 1));
    EXPECT_NE(line.find(" yes yes "), std::string::npos) << "not embedded: " << line;
  }
  EXPECT_TRUE(faces.count("TeXGyrePagella-Regular")) << fonts;
  EXPECT_TRUE(faces.count("TeXGyrePagella-Bold")) << fonts;
  EXPECT_TRUE(faces.count("TeXGyrePagellaMath-Regular")) << fonts;
}

TEST(PrintedSheetPages, ThePaperIsA4OrLetterAsAskedElseTheLocalesElseA4) {
  EXPECT_NE(pdf_info(PrintedSheet({"--module", "geometry", "--topic", "2", "--paper", "a4"}).pdf())
                .find("Page size:       595.276 x 841.89 pts (A4)"),
            std::string::npos);
  EXPECT_NE(pdf_info(PrintedSheet({"--module", "geometry", "--topic", "2", "--paper", "letter"}).pdf())
                .find("Page size:       612 x 792 pts (letter)"),
            std::string::npos);
  // The C locale's paper is A4.
  EXPECT_NE(pdf_info(PrintedSheet({"--module", "geometry", "--topic", "2"}).pdf()).find("(A4)"), std::string::npos);
}

TEST(PrintedSheetPages, TheLocalesLetterPaperIsTheDefault) {
  // A locale of Letter paper, made for the test where glibc's sources are there.
  TempDir locales;
  const std::string made =
      "localedef -i en_US -f UTF-8 '" + (locales.path() / "en_US.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(made.c_str()) != 0) GTEST_SKIP() << "localedef cannot make en_US.UTF-8 (package locales)";
  TempDir dir;
  const std::vector<std::string> locale{"LOCPATH=" + locales.path().string(), "LC_PAPER=en_US.UTF-8"};
  ASSERT_EQ(run_worksheet({"--module", "geometry", "--topic", "2", "-o", "us.pdf"}, dir.path(), locale).status, 0);
  EXPECT_NE(pdf_info(dir.path() / "us.pdf").find("(letter)"), std::string::npos);
  ASSERT_EQ(run_worksheet({"--module", "geometry", "--topic", "2", "--paper", "a4", "-o", "a4.pdf"}, dir.path(), locale)
                .status,
            0);
  EXPECT_NE(pdf_info(dir.path() / "a4.pdf").find("(A4)"), std::string::npos);
}

TEST(PrintedSheetPages, TheKeyAloneOrNoKeyAndAGivenTitle) {
  const std::vector<std::string> args{"--module", "linear", "--topic", "2",       "--problems",
                                      "30",       "--seed", "3",       "--title", "Homework 4 – Linear Equations"};
  const PrintedSheet whole(args);
  std::vector<std::string> key_only_args = args;
  key_only_args.push_back("--key-only");
  const PrintedSheet key_only(key_only_args);
  std::vector<std::string> no_key_args = args;
  no_key_args.push_back("--no-key");
  const PrintedSheet no_key(no_key_args);

  ASSERT_GE(whole.pages.size(), 2u);
  EXPECT_EQ(whole.pages.front()[0], "Homework 4 – Linear Equations ___ / 30");
  EXPECT_EQ(whole.pages.front()[1], "Name: Class: Date:");
  EXPECT_EQ(whole.pages.front()[2], "Write each answer in its box.");
  // The key alone is the whole sheet's last pages; without the key, its first.
  std::size_t key_pages = key_only.pages.size();
  ASSERT_LT(key_pages, whole.pages.size());
  EXPECT_EQ(key_only.pages[0][0], "Homework 4 – Linear Equations");
  EXPECT_EQ(key_only.pages[0][1], "Answer key");
  EXPECT_EQ(no_key.pages.size(), whole.pages.size() - key_pages);
  auto without_footer = [](std::vector<std::string> page) {
    page.pop_back();
    return page;
  };
  for (std::size_t i = 0; i < whole.pages.size(); ++i) {
    const std::vector<std::string>& same =
        i < no_key.pages.size() ? no_key.pages[i] : key_only.pages[i - no_key.pages.size()];
    EXPECT_EQ(without_footer(whole.pages[i]), without_footer(same)) << "page " << i + 1;
  }
  EXPECT_EQ(no_key.text.find("Answer key"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, EveryTopicPrinted, ::testing::ValuesIn(worksheet_testing::every_printable_topic()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace

namespace {

// The key entries of one version's pages, read back: number, answer.
std::map<int, std::string> key_of(const std::vector<worksheet_testing::WordPage>& pages) {
  return read_sheet(pages).key;
}

TEST(PrintedSheetVersions, ThreeLabelledVersionsEachWithItsOwnKeyInOneFileOrOneEach) {
  const std::vector<std::string> args{"--module", "polynomial", "--topic", "1",          "--problems",
                                      "6",        "--seed",     "40",      "--versions", "3"};
  const auto module = suite::find_drill_module("polynomial-drills")->make();
  std::vector<std::vector<worksheet::SheetProblem>> versions;
  std::vector<std::string> kinds;
  for (int v = 0; v < 3; ++v) {
    versions.push_back(worksheet::sheet_problems(*module, 1, 6, 40 + v, kinds));
    if (v == 0) {
      for (const worksheet::SheetProblem& p : versions[0]) kinds.push_back(worksheet::problem_kind(p));
    }
  }
  EXPECT_NE(versions[0], versions[1]);

  // One file: the versions one after the other, each headed and footed
  // with its letter, its seed on its key's pages only.
  const PrintedSheet one(args);
  const std::vector<worksheet_testing::WordPage> pages = worksheet_testing::pdf_words(one.pdf());
  ASSERT_EQ(one.pages.size(), pages.size());
  std::vector<std::vector<worksheet_testing::WordPage>> by_version(3);
  bool in_key = false;
  for (std::size_t p = 0; p < one.pages.size(); ++p) {
    const std::string& footer = one.pages[p].back();
    ASSERT_EQ(footer.rfind("Version ", 0), 0u) << footer;
    const int v = footer[8] - 'A';
    ASSERT_TRUE(v >= 0 && v < 3) << footer;
    const bool key = footer.find("Key page") != std::string::npos;
    if (key) {
      EXPECT_EQ(footer.substr(9, 9), ", seed " + std::to_string(40 + v)) << footer;
    } else {
      EXPECT_EQ(footer.find("seed"), std::string::npos) << footer;
    }
    if (by_version[static_cast<std::size_t>(v)].empty()) {
      EXPECT_EQ(one.pages[p][0], std::string("Polynomial Equations: Factoring – Version ") + footer[8] + " ___ / 6");
    }
    if (key && !in_key) {
      EXPECT_EQ(one.pages[p][1], std::string("Answer key – Version ") + footer[8]);
    }
    in_key = key;
    by_version[static_cast<std::size_t>(v)].push_back(pages[p]);
  }
  for (std::size_t v = 0; v < 3; ++v) {
    const std::map<int, std::string> key = key_of(by_version[v]);
    ASSERT_EQ(key.size(), 6u) << "version " << v;
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(key.at(static_cast<int>(i) + 1), expected_key(versions[v][i]));
  }

  // One file each: through a "%s" in the name, or into a directory.
  TempDir dir;
  std::vector<std::string> each = args;
  each.insert(each.end(), {"-o", "quiz-%s.pdf"});
  ASSERT_EQ(run_worksheet(each, dir.path()).status, 0);
  dir.add_dir("sheets");
  std::vector<std::string> into = args;
  into.insert(into.end(), {"-o", "sheets"});
  ASSERT_EQ(run_worksheet(into, dir.path()).status, 0);
  for (const std::string letter : {"A", "B", "C"}) {
    for (const std::string& name :
         std::vector<std::string>{"quiz-" + letter + ".pdf", "sheets/polynomial-drills-1-" + letter + ".pdf"}) {
      const auto version_pages = worksheet_testing::pdf_words(dir.path() / name);
      const std::map<int, std::string> key = key_of(version_pages);
      ASSERT_EQ(key.size(), 6u) << name;
      EXPECT_EQ(key.at(1), expected_key(versions[static_cast<std::size_t>(letter[0] - 'A')][0])) << name;
      EXPECT_NE(pdf_text(dir.path() / name).find("Version " + letter), std::string::npos) << name;
    }
  }
}

TEST(PrintedSheetVersions, ACountOutOfRangeOrAFileThatMayNotBeWrittenWritesNone) {
  TempDir dir;
  const std::vector<std::string> base{"--module", "geometry", "--topic", "1", "--problems", "2"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> a = base;
    a.insert(a.end(), more.begin(), more.end());
    return run_worksheet(a, dir.path());
  };
  EXPECT_EQ(with({"--versions", "27", "-o", "v.pdf"}).stderr_text,
            "quillon-worksheet: --versions takes 1 to 26, not '27'\n");
  EXPECT_EQ(with({"--versions", "0", "-o", "v.pdf"}).status, 2);
  std::filesystem::permissions(dir.add_file("v-B.pdf", false, "old\n"), std::filesystem::perms(0444));
  const worksheet_testing::ProgramRun refused = with({"--versions", "3", "-o", "v-%s.pdf"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.stderr_text, "quillon-worksheet: cannot write v-B.pdf: it is read-only\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "v-A.pdf"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "v-C.pdf"));
}

}  // namespace
