// The layout of a worksheet's pages: every problem whole on one page inside
// the margins, in order, the key last on pages of its own; the problems'
// columns as on the screen; the characters of the screen drawn by the PDF.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/handover/temp_dir.h"
#include "tests/worksheet/pdf_reading.h"
#include "worksheet/pdf_pages.h"
#include "worksheet/sheet_font.h"
#include "worksheet/sheet_layout.h"

namespace {

using worksheet::Page;
using worksheet::SheetProblem;

constexpr worksheet::FontMeasures dejavu_like{0.602, 0.928, 0.236};

// A problem of `rows` rows from row 4, its text at screen column `col`.
SheetProblem problem(int rows, int col, const std::u32string& text, std::string answer) {
  SheetProblem p;
  for (std::u32string& r : p.rows) r.assign(platform::screen_cols, U' ');
  for (int r = 4; r < 4 + rows; ++r) p.rows[static_cast<std::size_t>(r - 1)].replace(static_cast<std::size_t>(col - 1), text.size(), text);
  p.answer = std::move(answer);
  return p;
}

worksheet::Sheet sheet_of(std::vector<SheetProblem> problems) {
  return {"Subject", "Topic", 77, std::move(problems)};
}

TEST(SheetLayout, EveryProblemWholeOnOnePageInsideTheMarginsAndTheKeyLast) {
  std::vector<SheetProblem> problems;
  for (int i = 0; i < 120; ++i) problems.push_back(problem(1 + (i * 7) % 17, 21, U"row", std::to_string(i * 3)));
  for (const worksheet::Paper paper : {worksheet::Paper::a4, worksheet::Paper::letter}) {
    const worksheet::PaperSize size = worksheet::paper_size(paper);
    const std::vector<Page> pages = worksheet::lay_out(sheet_of(problems), {"", paper, {}}, dejavu_like);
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
        if (!footer && t.utf8.find(". ") != std::string::npos) ++key_entries;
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

TEST(SheetLayout, ProblemsKeepTheirScreenColumnsAndTheBlankItsField) {
  SheetProblem typed = problem(2, 25, U"How much?", "12");
  typed.blank = worksheet::AnswerBlank{8, 44, 50};
  const std::vector<Page> pages =
      worksheet::lay_out(sheet_of({problem(3, 21, U"Which?", "2"), typed}), {}, dejavu_like);
  ASSERT_FALSE(pages.empty());
  std::vector<const worksheet::PlacedText*> rows;
  for (const worksheet::PlacedText& t : pages[0].texts) {
    if (t.utf8 == "Which?" || t.utf8 == "How much?") rows.push_back(&t);
  }
  ASSERT_EQ(rows.size(), 5u);
  const double cell = rows[0]->size * dejavu_like.advance;
  EXPECT_NEAR(rows[3]->x - rows[0]->x, 4 * cell, 1e-9);  // columns 25 and 21
  ASSERT_EQ(pages[0].boxes.size(), 1u);
  const worksheet::PlacedBox& box = pages[0].boxes[0];
  EXPECT_NEAR(box.x - rows[3]->x, 19 * cell, 1e-9);
  EXPECT_NEAR(box.width, 7 * cell, 1e-9);
  // Row 8, two rows below the question's last: the rows around it are blank,
  // so the box reaches into them.
  const double lh = rows[0]->size * (dejavu_like.ascent + dejavu_like.descent);
  const double row_top = rows[4]->y - rows[0]->size * dejavu_like.ascent + 3 * lh;
  EXPECT_LT(box.y, row_top);
  EXPECT_GT(box.y + box.height, row_top + lh);
}

TEST(SheetPdf, TheScreensSpecialCharactersPrintAsThemselves) {
  const std::u32string lines[] = {U"┌──┬──┐ ╔══╗", U"│x²│xⁿ│ ║√2║", U"└──┴──┘ ╚══╝", U"a ≥ b ≤ c, 2π, 90°, ½"};
  SheetProblem p = problem(0, 1, U"", "√2");
  for (int i = 0; i < 4; ++i) p.rows[static_cast<std::size_t>(6 + i)].replace(20, lines[i].size(), lines[i]);
  const worksheet::SheetFont font;
  const worksheet::SheetOptions options;
  const std::string pdf = worksheet::pdf_document(
      worksheet::lay_out(sheet_of({p}), options, font.measures()), options.paper, font, "Special");
  TempDir dir;
  std::ofstream(dir.path() / "special.pdf", std::ios::binary) << pdf;
  const auto pages = worksheet_testing::normalized_pages(worksheet_testing::pdf_text(dir.path() / "special.pdf"));
  ASSERT_EQ(pages.size(), 2u);
  const std::vector<std::string> expected{"Subject: Topic", "Name: Date:",   "1. ┌──┬──┐ ╔══╗",
                                          "│x²│xⁿ│ ║√2║",  "└──┴──┘ ╚══╝", "a ≥ b ≤ c, 2π, 90°, ½",
                                          "Seed 77 Page 1 of 2"};
  EXPECT_EQ(pages[0], expected);
  EXPECT_EQ(pages[1][2], "1. √2");
}

}  // namespace
