// The figures a sheet draws: which problem gets which figure with which
// labels, and, on every topic's sheet on A4 and Letter, no text touching a
// figure's line and every figure inside the margins.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/worksheet/every_topic.h"
#include "worksheet/paper_problem.h"
#include "worksheet/problem_picker.h"
#include "worksheet/sheet_font.h"
#include "worksheet/sheet_layout.h"

namespace {

using worksheet::FigureKind;
using worksheet::SheetProblem;

// Builds a problem the way a screen holds it: every row is blank at full width, then the given
// texts overwrite it from row index 6 and column index 21 on. Each text replaces as many cells as
// it has characters, so a row keeps its width as long as the text ends before the last column.
SheetProblem typed(const std::vector<std::u32string>& rows) {
  SheetProblem p;
  for (std::u32string& r : p.rows) r.assign(platform::screen_cols, U' ');
  for (std::size_t i = 0; i < rows.size(); ++i) p.rows[6 + i].replace(21, rows[i].size(), rows[i]);
  // The tests below look only at the drawing, so one blank and one answer serve all the cases.
  p.blank = worksheet::AnswerBlank{14, 40, 46};
  p.answer = "1";
  return p;
}

// Takes the first drawing among the problem's paper lines. An empty result means that no line has
// one, which is what the cases without a figure check for.
std::optional<worksheet::Figure> figure_of(const SheetProblem& p) {
  for (const worksheet::PaperLine& line : worksheet::paper_problem(p).lines) {
    if (line.drawing) return line.drawing;
  }
  return std::nullopt;
}

TEST(Figures, EachProblemThatDescribesAFigureGetsItWithItsLabels) {
  struct Case {
    std::vector<std::u32string> rows;
    FigureKind kind;
    // Compared whole and in order, so empty labels count too. A right triangle has five: the two
    // legs, the hypotenuse, then two empty ones. With hypotenuse 7 and one leg 3 the list starts
    // "?", "3", "7", the unknown leg being the question mark.
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases{
      {{U"If the radius of a circle is 5,", U"then the circumference of the"}, FigureKind::circle, {"5"}},
      {{U"If the diameter of a circle is 12,"}, FigureKind::circle, {"12"}},
      {{U"If two angles of a triangle are", U"34° and 22°, what is the measure,"},
       FigureKind::triangle,
       {"34°", "22°", "?"}},
      {{U"The measure of the vertex angle", U"of an isosceles triangle is 58°."},
       FigureKind::triangle,
       {"?", "?", "58°"}},
      {{U"If the legs of a right triangle", U"are 5 and 16, then what is the"},
       FigureKind::right_triangle,
       {"5", "16", "?", "", ""}},
      {{U"The legs of a right triangle are 19", U"and 3. The length of the"},
       FigureKind::right_triangle,
       {"19", "3", "?", "", ""}},
      {{U"The hypotenuse of a right triangle", U"is 7 and one leg is 3."},
       FigureKind::right_triangle,
       {"?", "3", "7", "", ""}},
      {{U"Two complementary angles are of", U"the ratio 1:8. What is the measure,"},
       FigureKind::complementary,
       {"x", "8x"}},
      {{U"If the point (6, y) is on the", U"graph of equation y + 8x = 3,"}, FigureKind::grid, {}},
  };
  for (const Case& c : cases) {
    const auto f = figure_of(typed(c.rows));
    // An assertion, because the next lines read through f; a case without a figure ends the test
    // here.
    ASSERT_TRUE(f) << worksheet::row_utf8(c.rows[0]);
    EXPECT_EQ(f->kind, c.kind) << worksheet::row_utf8(c.rows[0]);
    EXPECT_EQ(f->labels, c.labels) << worksheet::row_utf8(c.rows[0]);
  }
  // Words that occur in the cases above are not enough by themselves: an equation without a point
  // on its graph, or a triangle whose angles have no measures, must give no figure.
  EXPECT_FALSE(figure_of(typed({U"What is the slope of a line", U"whose equation is y - x = 1?"})));
  EXPECT_FALSE(figure_of(typed({U"If two angles of a triangle are", U"complementary, how many degrees"})));
}

// The shape is the first leg over the second, here 5/6 or about 0.833. Legs of 19 and 3 have a
// ratio above 6, and such a thin triangle must be marked as not to scale.
TEST(Figures, ARightTriangleIsDrawnToItsProportionsWhereTheyFit) {
  const auto fits = figure_of(typed({U"If the legs of a right triangle", U"are 5 and 6, then what is the"}));
  ASSERT_TRUE(fits);
  EXPECT_TRUE(fits->to_scale);
  EXPECT_NEAR(fits->shape, 5.0 / 6, 1e-9);
  const auto sliver = figure_of(typed({U"If the legs of a right triangle", U"are 19 and 3, then what is the"}));
  ASSERT_TRUE(sliver);
  EXPECT_FALSE(sliver->to_scale);
}

// Distance from a point to a text's box, with y growing downwards. Each axis adds only what lies
// outside the box, so a point inside gives 0. For a box from x 10 to 30 and y 5 to 15, the point
// (33, 19) gives dx 3, dy 4 and distance 5.
double distance_to_box(double x, double y, const worksheet::PlacedText& t, double width, double top, double bottom) {
  const double dx = std::max({t.x - x, 0.0, x - (t.x + width)});
  const double dy = std::max({top - y, 0.0, y - bottom});
  return std::hypot(dx, dy);
}

class EveryTopicFigures : public ::testing::TestWithParam<worksheet_testing::ProgramTopic> {};

TEST_P(EveryTopicFigures, NoTextTouchesAFigureAndEveryFigureIsInsideTheMargins) {
  const worksheet_testing::ProgramTopic& p = GetParam();
  const worksheet::SheetFont font;
  const worksheet::FontMeasures& m = font.measures();
  const auto module = p.program->make();
  // The same twenty problems are laid out on both papers, so a failure on one of them comes from
  // the layout and not from other questions.
  worksheet::Sheet sheet{"Subject", "Topic", 9, worksheet::sheet_problems(*module, p.topic, 20, 9)};
  for (const worksheet::Paper paper : {worksheet::Paper::a4, worksheet::Paper::letter}) {
    const worksheet::PaperSize size = worksheet::paper_size(paper);
    const std::vector<worksheet::Page> pages = worksheet::lay_out(sheet, {"", paper, {}, {}}, m);
    for (std::size_t n = 0; n < pages.size(); ++n) {
      const worksheet::Page& page = pages[n];
      // Points along every stroke of the page's figures.
      std::vector<std::pair<double, double>> points;
      for (const worksheet::PlacedLine& l : page.figure_lines) {
        // Both ends are included: 41 points on a line, 61 on an arc. A line of length 200 is
        // tested every 5 units.
        for (int k = 0; k <= 40; ++k) {
          points.emplace_back(l.x1 + (l.x2 - l.x1) * k / 40, l.y1 + (l.y2 - l.y1) * k / 40);
        }
      }
      for (const worksheet::PlacedArc& a : page.arcs) {
        for (int k = 0; k <= 60; ++k) {
          const double angle = a.from + (a.to - a.from) * k / 60;
          points.emplace_back(a.cx + a.r * std::cos(angle), a.cy + a.r * std::sin(angle));
        }
      }
      for (const auto& [x, y] : points) {
        // The tolerance lets a stroke lie exactly on the margin in spite of rounding.
        EXPECT_TRUE(x >= 54 - 1e-6 && x <= size.width - 54 + 1e-6 && y >= 54 - 1e-6 && y <= size.height - 54 + 1e-6)
            << "page " << n + 1 << ": a figure's stroke at " << x << ", " << y;
      }
      for (const worksheet::PlacedText& t : page.texts) {
        // The glyphs' room: the face's ascent and descent without the leading.
        const double width = font.width(t.utf8, t.weight) * t.size;
        // The measures are for size 1 and are scaled by the text's size. At size 10, the 0.11
        // takes 1.1 off both above and below the baseline t.y.
        const double top = t.y - (m.ascent - 0.11) * t.size;
        const double bottom = t.y + (m.descent - 0.11) * t.size;
        for (const auto& [x, y] : points) {
          // Stops at the first touch, since one bad label would otherwise fail for many
          // neighbouring points.
          ASSERT_GT(distance_to_box(x, y, t, width, top, bottom), 0.5)
              << "page " << n + 1 << ": '" << t.utf8 << "' touches a figure at " << x << ", " << y;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, EveryTopicFigures, ::testing::ValuesIn(worksheet_testing::every_printable_topic()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
