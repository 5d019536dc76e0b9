// The layout of a worksheet's pages: every problem whole on one page inside
// the margins, in order, the key last on pages of its own; the problems'
// columns as on the screen; the characters of the screen drawn by the PDF.
#include "worksheet/sheet_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/handover/temp_dir.h"
#include "tests/worksheet/pdf_reading.h"
#include "worksheet/paper_problem.h"
#include "worksheet/pdf_pages.h"
#include "worksheet/sheet_font.h"

namespace {

using worksheet::Page;
using worksheet::SheetProblem;

const worksheet::FontMeasures dejavu_like{0.602, 0.928, 0.236, {}};

// A problem of `rows` rows from row 4, its text at screen column `col`.
SheetProblem problem(int rows, int col, const std::u32string& text, std::string answer) {
  SheetProblem p;
  for (std::u32string& r : p.rows) r.assign(platform::screen_cols, U' ');
  for (int r = 4; r < 4 + rows; ++r)
    p.rows[static_cast<std::size_t>(r - 1)].replace(static_cast<std::size_t>(col - 1), text.size(), text);
  p.answer = std::move(answer);
  return p;
}

worksheet::Sheet sheet_of(std::vector<SheetProblem> problems) { return {"Subject", "Topic", 77, std::move(problems)}; }

TEST(SheetLayout, EveryProblemWholeOnOnePageInsideTheMarginsAndTheKeyLast) {
  std::vector<SheetProblem> problems;
  for (int i = 0; i < 120; ++i) problems.push_back(problem(1 + (i * 7) % 17, 21, U"row", std::to_string(i * 3)));
  for (const worksheet::Paper paper : {worksheet::Paper::a4, worksheet::Paper::letter}) {
    const worksheet::PaperSize size = worksheet::paper_size(paper);
    const std::vector<Page> pages = worksheet::lay_out(sheet_of(problems), {"", paper, {}, {}}, dejavu_like);
    int next = 1;
    bool key_begun = false;
    int key_entries = 0;
    for (const Page& page : pages) {
      // The problems' texts (their numbers and rows) are those of the problems listed.
      int problem_texts = 0;
      for (const int n : page.problems) {
        EXPECT_EQ(n, next++);
        problem_texts += 1 + problems[static_cast<std::size_t>(n - 1)].last_row() -
                         problems[static_cast<std::size_t>(n - 1)].first_row() + 1;
      }
      int texts = 0;
      for (const worksheet::PlacedText& t : page.texts) {
        const bool footer = t.y > size.height - 54;
        EXPECT_TRUE(footer || (t.y - t.size * dejavu_like.ascent >= 54 - 1e-9 &&
                               t.y + t.size * dejavu_like.descent <= size.height - 54 + 1e-9))
            << t.utf8 << " at " << t.y;
        if (!footer && t.utf8 == "row") ++texts;
        if (!footer && page.key && t.utf8.size() > 1 && t.utf8.back() == '.') ++key_entries;
      }
      if (!page.key) {
        EXPECT_FALSE(key_begun) << "a page of problems after the key";
        EXPECT_EQ(texts + static_cast<int>(page.problems.size()), problem_texts);
      } else {
        key_begun = true;
        EXPECT_TRUE(page.problems.empty());
      }
    }
    EXPECT_EQ(next, 121);
    EXPECT_TRUE(key_begun);
    EXPECT_EQ(key_entries, 120);
  }
}

// Where the rows of the given text start, over all pages.
std::set<double> xs_of(const std::vector<Page>& pages, const std::u32string& text) {
  std::set<double> xs;
  const std::string utf8 = worksheet::row_utf8(text);
  for (const Page& page : pages) {
    for (const worksheet::PlacedText& t : page.texts) {
      if (t.utf8 == utf8) xs.insert(t.x);
    }
  }
  return xs;
}

TEST(SheetLayout, EveryProblemStartsAtOneLeftEdgeInOneOrTwoColumns) {
  // Problems drawn at screen columns 21 and 29 start at one edge: wide ones
  // in one column, narrow ones in two.
  const std::u32string wide(60, U'w');
  const std::vector<Page> one = worksheet::lay_out(
      sheet_of({problem(2, 21, wide, "1"), problem(2, 9, wide, "2"), problem(2, 14, wide, "3")}), {}, dejavu_like);
  EXPECT_EQ(xs_of(one, wide).size(), 1u);

  const std::u32string narrow(30, U'n');
  std::vector<SheetProblem> narrow_problems;
  for (int i = 0; i < 4; ++i) narrow_problems.push_back(problem(3, 21 + 8 * (i % 2), narrow, "1"));
  const std::vector<Page> two = worksheet::lay_out(sheet_of(narrow_problems), {}, dejavu_like);
  const std::set<double> narrow_x = xs_of(two, narrow);
  ASSERT_EQ(narrow_x.size(), 2u);  // the left column's edge and the right one's
  EXPECT_GT(*narrow_x.rbegin(), *narrow_x.begin() + (worksheet::paper_size(worksheet::Paper::a4).width - 108) / 2);
  ASSERT_EQ(two.size(), 2u);  // and the key
  EXPECT_EQ(two[0].problems.size(), 4u);
}

TEST(SheetLayout, TheLastPagesAreBalancedAndATypedProblemKeepsOnlyItsWorkingSpace) {
  // Fourteen problems of nine rows, too wide for two columns: page after
  // page as full as the others, none with a lone problem.
  const std::u32string wide(60, U'w');
  std::vector<SheetProblem> problems(14, problem(9, 21, wide, "1"));
  const std::vector<Page> pages =
      worksheet::lay_out(sheet_of(problems), {"", worksheet::Paper::a4, worksheet::KeyPages::no_key, {}}, dejavu_like);
  ASSERT_GE(pages.size(), 2u);
  std::size_t fewest = problems.size(), most = 0;
  for (const Page& page : pages) {
    fewest = std::min(fewest, page.problems.size());
    most = std::max(most, page.problems.size());
  }
  EXPECT_LE(most - fewest, 1u);
  EXPECT_GE(fewest, 2u);

  // The question on rows 4 and 5, the field on row 12: the blank rows
  // between close up to the working space above the box.
  SheetProblem typed = problem(2, 25, U"How much?", "12");
  typed.blank = worksheet::AnswerBlank{12, 44, 50};
  const std::vector<Page> sheet = worksheet::lay_out(sheet_of({typed}), {}, dejavu_like);
  // The score box at the top, then the answer's.
  ASSERT_EQ(sheet[0].boxes.size(), 2u);
  const std::set<double> x = xs_of(sheet, U"How much?");
  ASSERT_EQ(x.size(), 1u);
  double question_bottom = 0;
  double size = 0;
  for (const worksheet::PlacedText& t : sheet[0].texts) {
    if (t.utf8 == "How much?") {
      size = t.size;
      question_bottom = t.y + size * dejavu_like.descent;
    }
  }
  const double lh = size * (dejavu_like.ascent + dejavu_like.descent);
  const worksheet::PlacedBox& box = sheet[0].boxes[1];
  EXPECT_NEAR(box.x, *x.begin() + worksheet::choice_indent * size * dejavu_like.advance, 1e-9);
  // The field's seven cells and one more on either side to write in.
  EXPECT_NEAR(box.width, 9 * size * dejavu_like.advance, 1e-9);
  // Two lines to work in, the box reaching a little into them.
  EXPECT_NEAR(box.y, question_bottom + (worksheet::working_space - 0.3) * lh, 1e-6);
}

TEST(SheetPdf, TheScreensSpecialCharactersPrintAsThemselves) {
  const std::u32string lines[] = {U"┌──┬──┐ ╔══╗", U"│x²│xⁿ│ ║√2║", U"└──┴──┘ ╚══╝", U"a ≥ b ≤ c, 2π, 90°, ½"};
  SheetProblem p = problem(0, 1, U"", "√2");
  for (int i = 0; i < 4; ++i) p.rows[static_cast<std::size_t>(6 + i)].replace(20, lines[i].size(), lines[i]);
  const worksheet::SheetFont font;
  const worksheet::SheetOptions options;
  const std::string pdf = worksheet::pdf_document(worksheet::lay_out(sheet_of({p}), options, font.measures()),
                                                  options.paper, font, "Special");
  TempDir dir;
  std::ofstream(dir.path() / "special.pdf", std::ios::binary) << pdf;
  const auto pages = worksheet_testing::normalized_pages(worksheet_testing::pdf_text(dir.path() / "special.pdf"));
  ASSERT_EQ(pages.size(), 2u);
  const std::vector<std::string> expected{
      "Subject: Topic ___ / 1", "Name: Class: Date:", "Choose the best answer and circle its number.",
      "1. ┌──┬──┐ ╔══╗",        "│x²│xⁿ│ ║√2║",       "└──┴──┘ ╚══╝",
      "a ≥ b ≤ c, 2π, 90°, ½",  "Page 1 of 1"};
  EXPECT_EQ(pages[0], expected);
  EXPECT_EQ(pages[1][2], "1. √2");
}

}  // namespace

namespace {

TEST(SheetLayout, TheInstructionLineFollowsTheProblemsKinds) {
  SheetProblem choice = problem(2, 21, U"Which?", "2");
  SheetProblem typed = problem(2, 21, U"How much?", "12");
  typed.blank = worksheet::AnswerBlank{12, 44, 50};
  SheetProblem decimal = typed;
  decimal.answer = "3.25";
  EXPECT_EQ(worksheet::instruction_text(sheet_of({choice, choice})), "Choose the best answer and circle its number.");
  EXPECT_EQ(worksheet::instruction_text(sheet_of({typed})), "Write each answer in its box.");
  EXPECT_EQ(worksheet::instruction_text(sheet_of({typed, decimal})),
            "Write each answer in its box. Give a decimal answer to two decimal places.");
  EXPECT_EQ(worksheet::instruction_text(sheet_of({choice, typed})),
            "Choose the best answer and circle its number, or write the answer in the box.");
}

TEST(SheetLayout, ASquareRootsBarCoversItsWholeRadicand) {
  const std::vector<Page> pages =
      worksheet::lay_out(sheet_of({problem(1, 21, U"What is 2√377?", "1")}), {}, dejavu_like);
  const worksheet::PlacedText* radicand = nullptr;
  for (const worksheet::PlacedText& t : pages[0].texts) {
    if (t.utf8 == "377?") radicand = &t;  // the radicand and what follows it, as one text in a fixed advance
    if (t.utf8 == "377") radicand = &t;
  }
  ASSERT_NE(radicand, nullptr);
  const double end = radicand->x + 3 * dejavu_like.advance * radicand->size;
  bool covered = false;
  for (const worksheet::PlacedLine& l : pages[0].lines) {
    covered = covered ||
              (l.y1 == l.y2 && l.y1 < radicand->y - 0.5 * radicand->size && l.x1 <= radicand->x && l.x2 >= end - 1e-9);
  }
  EXPECT_TRUE(covered);
}

}  // namespace
