// The PDF the worksheet program writes, read back with pdftotext and pdfinfo:
// the text of a fixed seed, every topic's problems and key with their
// characters intact, the same text for the same seed, no problem split
// across pages, the paper sizes and the options for the key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "tests/handover/temp_dir.h"
#include "tests/worksheet/every_topic.h"
#include "tests/worksheet/pdf_reading.h"
#include "worksheet/problem_collector.h"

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
  const Pages expected{
      {"Geometry: Circles", "Name: Date:",                                                                      //
       "1. If the radius of a circle is 2,", "then the circumference of the", "circle is",                     //
       "1) 2π", "2) 4π", "3) 8π", "4) 1π",                                                                      //
       "2. If the radius of a circle is 16,", "then the circumference of the", "circle is",                    //
       "1) 256π", "2) 8π", "3) 16π", "4) 32π",                                                                  //
       "3. If the diameter of a circle is 2,", "then the circumference of the", "circle is",                   //
       "1) 8π", "2) 4π", "3) 1π", "4) 2π",                                                                      //
       "4. If the radius of a circle is 16,", "then the circumference of the", "circle is",                    //
       "1) 16π", "2) 32π", "3) 256π", "4) 8π",                                                                  //
       "Seed 5 Page 1 of 2"},
      {"Geometry: Circles", "Answer key", "1. 2 2. 4 3. 4 4. 2", "Seed 5 Page 2 of 2"},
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
  // Without a seed the sheet draws one and says which: that seed prints it again.
  const PrintedSheet drawn(args);
  ASSERT_FALSE(drawn.pages.empty());
  const std::string& footer = drawn.pages[0].back();
  ASSERT_EQ(footer.rfind("Seed ", 0), 0u) << footer;
  const std::string seed = footer.substr(5, footer.find(' ', 5) - 5);
  EXPECT_EQ(PrintedSheet(with_seed(seed.c_str())).text, drawn.text);
}

// Every topic of every program: its problems' rows, numbered, and its key,
// as the drill program drew and judged them, every character intact.
class EveryTopicPrinted : public ::testing::TestWithParam<worksheet_testing::ProgramTopic> {};

TEST_P(EveryTopicPrinted, ShowsTheProblemsAsDrawnAndTheirKey) {
  const worksheet_testing::ProgramTopic& p = GetParam();
  constexpr int count = 8;
  constexpr int seed = 4242;
  const PrintedSheet sheet({"--module", std::string(p.program->program), "--topic", std::to_string(p.topic),
                            "--problems", std::to_string(count), "--seed", std::to_string(seed)});
  const auto module = p.program->make();
  const std::vector<worksheet::SheetProblem> problems = worksheet::collect_problems(*module, p.topic, count, seed);

  std::vector<std::string> expected_rows;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    bool first = true;
    for (int r = problems[i].first_row(); r <= problems[i].last_row(); ++r) {
      const std::string row = normalized(worksheet::row_utf8(problems[i].rows[static_cast<std::size_t>(r - 1)]));
      if (first) {
        expected_rows.push_back(std::to_string(i + 1) + "." + (row.empty() ? "" : " " + row));
        first = false;
      } else if (!row.empty()) {
        expected_rows.push_back(row);
      }
    }
  }
  std::vector<std::string> printed_rows;
  std::map<int, std::string> key;
  bool in_key = false;  // the key's pages come last, the first of them headed "Answer key"
  for (std::size_t n = 0; n < sheet.pages.size(); ++n) {
    const std::vector<std::string>& page = sheet.pages[n];
    ASSERT_GE(page.size(), 2u);
    const bool key_heading = page[1] == "Answer key";
    in_key = in_key || key_heading;
    // The heading on a sheet's first page and the key's, the footer on every page.
    const std::size_t from = n == 0 || key_heading ? 2 : 0;
    for (std::size_t l = from; l + 1 < page.size(); ++l) {
      if (!in_key) {
        printed_rows.push_back(page[l]);
        continue;
      }
      std::istringstream line(page[l]);
      std::string number, answer;
      while (line >> number >> answer) key[std::stoi(number)] = answer;
    }
  }
  EXPECT_EQ(printed_rows, expected_rows) << sheet.text;
  ASSERT_EQ(key.size(), problems.size()) << sheet.text;
  for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(key[static_cast<int>(i) + 1], problems[i].answer);
}

TEST(PrintedSheetPages, NoProblemIsSplitAcrossPages) {
  // The right triangles take 17 rows each: two to a page, with room left over.
  const PrintedSheet sheet({"--module", "trig", "--topic", "2", "--problems", "9", "--seed", "8"});
  int numbered = 0;
  for (const std::vector<std::string>& page : sheet.pages) {
    if (page.size() > 1 && page[1] == "Answer key") break;
    // On each page as many problems begin as end (the figure's last rows),
    // and they are the next ones in order.
    int begun = 0;
    int ended = 0;
    for (const std::string& line : page) {
      if (line.rfind(std::to_string(numbered + begun + 1) + ". ", 0) == 0) ++begun;
      if (line.rfind("A *", 0) == 0) ++ended;
    }
    EXPECT_GE(begun, 1);
    EXPECT_EQ(begun, ended) << sheet.text;
    numbered += begun;
  }
  EXPECT_EQ(numbered, 9);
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
  const std::string made = "localedef -i en_US -f UTF-8 '" + (locales.path() / "en_US.UTF-8").string() +
                           "' >/dev/null 2>&1";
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
  const std::vector<std::string> args{"--module", "linear", "--topic", "2", "--problems", "30", "--seed", "3",
                                      "--title", "Homework 4 – Linear Equations"};
  const PrintedSheet whole(args);
  std::vector<std::string> key_only_args = args;
  key_only_args.push_back("--key-only");
  const PrintedSheet key_only(key_only_args);
  std::vector<std::string> no_key_args = args;
  no_key_args.push_back("--no-key");
  const PrintedSheet no_key(no_key_args);

  ASSERT_GE(whole.pages.size(), 2u);
  EXPECT_EQ(whole.pages.front()[0], "Homework 4 – Linear Equations");
  EXPECT_EQ(whole.pages.front()[1], "Name: Date:");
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

INSTANTIATE_TEST_SUITE_P(EveryTopic, EveryTopicPrinted,
                         ::testing::ValuesIn(worksheet_testing::every_printable_topic()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
