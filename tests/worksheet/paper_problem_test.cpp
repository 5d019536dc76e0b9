// A problem as printed for paper: the notation as maths writes it (stacked
// fractions too), the
// rows from one left edge with the choices at one indent, the screen's
// blank rows closed up, and the screen's form kept where the paper's would
// make two choices read the same.
#include "worksheet/paper_problem.h"

#include <gtest/gtest.h>

namespace {

using worksheet::paper_notation;
using worksheet::runs_utf8;
using worksheet::SheetProblem;

// Where the screen states a power apart, as in "24xⁿ (n = 9)", the value moves into the exponent
// and the bracketed note goes; with "when x = -5 and n = 3" in running words both the n and the
// sentence stay. A coefficient of 1 and a power of 1 are dropped, so "1xⁿ (n= 1)" comes out as
// plain "x". A stacked fraction shows here as {numerator}/{denominator}, its own brackets gone,
// while "a / b" with blanks stays a line of text.
TEST(PaperNotation, WritesTheScreensTextAsAPageDoes) {
  // The screen's text, and the paper's ("^" before a raised run).
  const std::vector<std::pair<std::u32string, std::string>> cases{
      {U"24xⁿ (n = 9) divided by", "24x^9 divided by"},
      {U"21xⁿ   (n = 13)", "21x^13"},
      {U"1xⁿ (n= 1)", "x"},
      {U"5xⁿ - 8x - 6 (n= 5)", "5x^5 − 8x − 6"},
      {U"When 45xⁿ - 72x² - 54x (where n = 6)", "When 45x^6 − 72x^2 − 54x"},
      {U"0xⁿ      when x = -5 and n = 3", "0x^n when x = −5 and n = 3"},
      {U"(xy)ⁿ", "(xy)^n"},
      {U"-2x² - 1x + 7", "−2x^2 − x + 7"},
      {U"(1x - 11)/8", "{x − 11}/{8}"},
      {U"(x + 5)/7 + (x + 4)/7 expressed", "{x + 5}/{7} + {x + 4}/{7} expressed"},
      {U"(x + 3)/(x² + 7x) times", "{x + 3}/{x^2 + 7x} times"},
      {U"-1/f", "−{1}/{f}"},
      {U"14/70.", "{14}/{70}."},
      {U"a / b", "a / b"},
      {U"c*bx", "c·bx"},
      {U"1π", "π"},
      {U"11x + 1y - 21", "11x + y − 21"},
      {U"1/6²", "{1}/{6^2}"},
      {U"│ 4│ - │-2│", "|4| − |−2|"},
      {U"│-16│ + │ 18│", "|−16| + |18|"},
      {U"{ 15,-10}", "{15, −10}"},
      {U"If the point ( 6 ,y) is on the", "If the point (6, y) is on the"},
      {U"{x|x ≥-1}", "{x | x ≥ −1}"},
      {U"8(x +     9) - x      when x = -7", "8(x + 9) − x when x = −7"},
      // The signs of print, and blanks around the binary operators.
      {U"What is the Y-intercept of the x-axis?", "What is the Y-intercept of the x-axis?"},
      {U"x(x+1)-1", "x(x + 1) − 1"},
      {U"2x+3=9", "2x + 3 = 9"},
      {U"+3x² + 7x - 9", "+3x^2 + 7x − 9"},
      {U"4 + (-4) = 0", "4 + (−4) = 0"},
      {U"{}", "∅"},
      {U"{ }", "∅"},
      {U"(c-a)/-x", "{c − a}/{−x}"},
      {U"(3c+9x)/1", "3c + 9x"},
      {U"-(3c+9x)/1", "−(3c + 9x)"},
      {U"tan 71 + sin 30.5", "tan 71° + sin 30.5°"},
      {U"sin U = 0.4920", "sin U = 0.4920"},
      {U"5√196 and √(x+1)", "5√196 and √x + 1"},
      {U"x < 4, x > 2", "x < 4, x > 2"},
  };
  // The flattened string cannot show how far a root's bar reaches: "√(x+1)" gives "√x + 1", since
  // the bar takes over from the brackets. That is why the runs themselves are looked at next.
  for (const auto& [screen, paper] : cases) EXPECT_EQ(runs_utf8(paper_notation(screen)), paper);
  // A square root's bar covers its whole radicand.
  const std::vector<worksheet::Run> root = paper_notation(U"2√30");
  // An assertion and not an expectation, because root[1] is read right after it. The runs are "2"
  // and "30"; the root sign is no part of the text but a flag on the second run.
  ASSERT_EQ(root.size(), 2u);
  EXPECT_TRUE(root[1].radical);
  EXPECT_EQ(root[1].text, U"30");
}

// The key starts from the same runs as the page, and inline_fractions then flattens the stacked
// ones. A leading sign counts as an operator here, so "-x" under the bar becomes "(−x)", while a
// power such as 6² needs no brackets. In "c/x+a" the denominator is only x, and the "+ a" follows
// the fraction.
TEST(PaperNotation, TheKeyWritesAFractionOnOneLineWithBracketsWhereNeeded) {
  const std::vector<std::pair<std::u32string, std::string>> cases{
      {U"(d-6c)/9", "(d − 6c)/9"}, {U"(c-a)/-x", "(c − a)/(−x)"}, {U"c/x+a", "c/x + a"}, {U"qd/(yc+z)", "qd/(yc + z)"},
      {U"1/6²", "1/6^2"},
  };
  for (const auto& [screen, key] : cases) {
    EXPECT_EQ(runs_utf8(worksheet::inline_fractions(paper_notation(screen))), key);
  }
  // A typed answer arrives as the screen's plain text: the hyphen becomes a minus sign and the
  // closing zeros of "-45.00" stay. The second argument says that the answer is an angle and adds
  // the degree sign.
  EXPECT_EQ(runs_utf8(worksheet::key_text("-45.00", false)), "−45.00");
  EXPECT_EQ(runs_utf8(worksheet::key_text("61", true)), "61°");
}

// Wording is a step apart from notation: paper_notation leaves "Y-intercept" as it is, and only
// paper_wording gives it the small y.
TEST(PaperNotation, TheWordsOfPrintWhereTheScreensReadOddly) {
  EXPECT_EQ(worksheet::paper_wording(U"tan 71 + tan 30 to two decimal positions?", U"", false),
            U"tan 71 + tan 30 to two decimal places?");
  // The phrase may be split between two rows. "positions" alone at the start of a row does not
  // show what it belongs to, so the second argument hands over the row before, which ends in "two
  // decimal".
  EXPECT_EQ(worksheet::paper_wording(U"positions. Refer to", U"length of side AB to two decimal", false),
            U"places. Refer to");
  EXPECT_EQ(worksheet::paper_wording(U"What is the Y-intercept of a line", U"", false),
            U"What is the y-intercept of a line");
  EXPECT_EQ(worksheet::paper_wording(U"measure in degree of one acute", U"", false),
            U"measure in degrees of one acute");
  // The last argument decides this change: with true "expression" becomes "equation", with false,
  // as in the next check, the same word is kept.
  EXPECT_EQ(worksheet::paper_wording(U"following expression.", U"", true), U"following equation.");
  EXPECT_EQ(worksheet::paper_wording(U"Evaluate the following expression", U"", false),
            U"Evaluate the following expression");
}

// A fraction written on one line (the key) brackets a numerator or a
// denominator that holds an operator, and only such a one; signs as paper
// writes them.
TEST(PaperNotation, AOneLineFractionBracketsEveryPartWithAnOperator) {
  const std::vector<std::pair<std::u32string, std::string>> cases{
      {U"(1d-6c)/9", "(d − 6c)/9"},
      {U"(qd + zx)/y", "(qd + zx)/y"},
      {U"(2d + 3x)/5", "(2d + 3x)/5"},
      {U"(yc − zx)/q", "(yc − zx)/q"},
      {U"7d/(3c + 2)", "7d/(3c + 2)"},
      {U"c/(a − b)", "c/(a − b)"},
      {U"(c*bx)/2", "(c·bx)/2"},
      {U"(x + 3)/(x² + 7x)", "(x + 3)/(x^2 + 7x)"},
      {U"(1x - 11)/8", "(x − 11)/8"},
      {U"3x²/4", "3x^2/4"},
      {U"14/70.", "14/70."},
      {U"-1/f", "−1/f"},
      {U"2.5/x", "2.5/x"},
      {U"qd/z-yc", "qd/z − yc"},
      {U"(c-a)/-b", "(c − a)/(−b)"},
  };
  for (const auto& [screen, key] : cases) {
    // The stacked form is printed on failure, which tells whether the notation or the flattening
    // went wrong.
    EXPECT_EQ(runs_utf8(worksheet::inline_fractions(paper_notation(screen))), key) << runs_utf8(paper_notation(screen));
  }
}

// Builds a screen from pairs of a column and a text, one pair a row from row 6 down. Columns and
// rows count from 1 as on the screen, and column 0 stands for a row left blank.
SheetProblem drawn(const std::vector<std::pair<int, std::u32string>>& rows_at_col) {
  SheetProblem p;
  // Each row needs its full width of blanks first: replace throws when its start lies beyond the
  // end of the string.
  for (std::u32string& r : p.rows) r.assign(platform::screen_cols, U' ');
  int row = 6;
  for (const auto& [col, text] : rows_at_col) {
    // As many characters are taken out as put in, so a row keeps its width as long as the text
    // fits. A text running past the last column would make the row longer.
    if (col > 0)
      p.rows[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(col - 1), text.size(), text);
    ++row;
  }
  return p;
}

// One string per printed line, as "indent+space:text", so that a whole layout can be compared at
// once.
std::vector<std::string> lines(const worksheet::PaperProblem& p) {
  std::vector<std::string> out;
  for (const worksheet::PaperLine& l : p.lines) {
    // The cast cuts the indent to a whole number, so 3.5 would read as 3; the space keeps the six
    // decimals of std::to_string, hence "0.500000" in the expected lines.
    out.push_back(std::to_string(static_cast<int>(l.indent)) + "+" + std::to_string(l.space_before) + ":" +
                  runs_utf8(l.runs));
  }
  return out;
}

// The equation stands 5 columns right of the question (33 - 28) and keeps that as its indent, but
// the choices, 7 columns in, move to the fixed indent 3 and their second rows to 6. One blank row
// or two give the same space of 0.5.
TEST(PaperProblem, OneLeftEdgeChoicesAtOneIndentBlankRowsClosedUp) {
  SheetProblem p = drawn({{28, U"Which property justifies the"},
                          {28, U"following equation?"},
                          {0, U""},
                          {33, U"1(3) = 3(1)"},
                          {0, U""},
                          {0, U""},
                          {35, U"1)   Associative property of"},
                          {40, U"multiplication"},
                          {35, U"2)   1xⁿ (n = 2)"},
                          {35, U"3)   x²"},
                          {35, U"4)   1"}});
  p.answer = "1";
  const worksheet::PaperProblem paper = worksheet::paper_problem(p);
  // This is the layout with every choice in the paper's notation. It must not come out at first,
  // and with only its seventh entry changed it serves again below.
  const std::vector<std::string> expected{"0+0.000000:Which property justifies the",
                                          "0+0.000000:following equation?",
                                          "5+0.500000:1(3) = 3(1)",
                                          "3+0.500000:1) Associative property of",
                                          "6+0.000000:multiplication",
                                          "3+0.000000:2) x^2",
                                          "3+0.000000:3) x^2",
                                          "3+0.000000:4) 1"};
  // Choices 2 and 3 read the same on paper: the screen's form is kept.
  EXPECT_NE(lines(paper), expected);
  // The choices count from 0 and hold the text without the number: choices[1] is what stands after
  // "2)".
  EXPECT_EQ(runs_utf8(paper.choices[1]), "1xⁿ (n = 2)");
  EXPECT_EQ(runs_utf8(paper.choices[2]), "x²");

  // Choice 3 is the tenth pair, index 9; the first pair is on row 6, and rows count from 0, which
  // gives 9 + 6 - 1 = 14. Its text starts at index 34, so the raised 2 of "3)   x²" is at index
  // 40.
  p.rows[9 + 6 - 1].replace(40, 1, U"³");  // choice 3 is x³: no two alike
  const worksheet::PaperProblem written = worksheet::paper_problem(p);
  std::vector<std::string> now = expected;
  now[6] = "3+0.000000:3) x^3";
  EXPECT_EQ(lines(written), now);
  // A choice spread over two printed lines is joined to one text with a blank between, while the
  // lines above stay apart.
  EXPECT_EQ(runs_utf8(written.choices[0]), "Associative property of multiplication");
  EXPECT_EQ(runs_utf8(written.choices[1]), "x^2");
}

}  // namespace

namespace {

// After "1)" a sign could be taken for a binary operator and get a blank on both sides. It has to
// stay tight against its term, with one blank between it and the choice's number.
TEST(PaperProblem, AChoiceThatBeginsWithASignKeepsItBesideItsNumber) {
  SheetProblem p = drawn({{28, U"What is the other polynomial?"},
                          {0, U""},
                          {35, U"1)   +3x² + 7x - 9"},
                          {35, U"2)   -3x² - 7x - 9"},
                          {35, U"3)   -1/h"},
                          {35, U"4)   5"}});
  p.answer = "2";
  const worksheet::PaperProblem paper = worksheet::paper_problem(p);
  // The question and four choices make five lines: a blank row leaves no line of its own, only
  // space before the next.
  ASSERT_EQ(paper.lines.size(), 5u);
  EXPECT_EQ(runs_utf8(paper.lines[1].runs), "1) +3x^2 + 7x − 9");
  EXPECT_EQ(runs_utf8(paper.lines[2].runs), "2) −3x^2 − 7x − 9");
  EXPECT_EQ(runs_utf8(paper.lines[3].runs), "3) −{1}/{h}");
  EXPECT_EQ(runs_utf8(paper.choices[1]), "−3x^2 − 7x − 9");
}

}  // namespace

namespace {

// The letters of a text set in italic, each run of them between brackets.
std::string italics(const std::vector<worksheet::Run>& runs) {
  std::string out;
  for (const worksheet::Run& r : runs) {
    // A fraction has its text in its two parts, which are lists of runs themselves, so the
    // function calls itself on each.
    if (r.fraction()) {
      out += "{" + italics(r.numerator) + "}/{" + italics(r.denominator) + "}";
      continue;
    }
    // A raised run is copied as an unraised one so that no "^" gets into the result: "16x²" reads
    // "16[x]2". Whether it is italic is still asked of the run itself.
    const std::string text = runs_utf8({r.raised ? worksheet::Run{r.text, false, {}, {}} : r});
    out += r.italic ? "[" + text + "]" : text;
  }
  return out;
}

// Single letters are not enough to tell a variable: the "A" of "A tree" and the "s" of "value(s)"
// stay upright, while the W of an angle and the AB of a side are italic.
TEST(PaperNotation, VariablesInItalicWordsAndFunctionsUpright) {
  const std::vector<std::pair<std::u32string, std::string>> cases{
      {U"If a+bx=c then x equals", "If [a] + [bx] = [c] then [x] equals"},
      {U"A tree casts a shadow 16 feet long.", "A tree casts a shadow 16 feet long."},
      {U"Determine the length of side AB to", "Determine the length of side [AB] to"},
      {U"If sin W = 0.9621, find angle W", "If sin [W] = 0.9621, find angle [W]"},
      {U"using the given value(s).", "using the given value(s)."},
      {U"Find the positive root of 16x² = 576.", "Find the positive root of 16[x]2 = 576."},
      {U"{x|x > 4}", "{[x] | [x] > 4}"},
      {U"c/bx", "{[c]}/{[bx]}"},
      {U"If n + 8 represents an even integer,", "If [n] + 8 represents an even integer,"},
  };
  for (const auto& [screen, paper] : cases) EXPECT_EQ(italics(paper_notation(screen)), paper);
}

}  // namespace

namespace {

TEST(PaperProblem, ASystemsEquationsAreBracedAndGetTheMostRoomToWork) {
  SheetProblem p = drawn({{22, U"Solve the following system of"},
                          {22, U"equations for x."},
                          {0, U""},
                          {26, U"8x - y = -61"},
                          {26, U"2x + y = -9"}});
  // With a blank the answer is typed and not chosen, and that is what calls for room to work.
  p.blank = worksheet::AnswerBlank{14, 40, 46};
  p.answer = "-7";
  const worksheet::PaperProblem paper = worksheet::paper_problem(p);
  // The four rows with text give four lines; the fifth comes after them and carries the working
  // space before it.
  ASSERT_EQ(paper.lines.size(), 5u);
  // The count stands on the first equation of the group only; the second has 0, or a second brace
  // would start there.
  EXPECT_EQ(paper.lines[2].brace_lines, 2);
  EXPECT_EQ(paper.lines[3].brace_lines, 0);
  EXPECT_EQ(runs_utf8(paper.lines[2].runs), "8x − y = −61");
  EXPECT_DOUBLE_EQ(paper.working_space, worksheet::system_working_space);
  EXPECT_DOUBLE_EQ(paper.lines[4].space_before, worksheet::system_working_space);
  // Two equations that are not a system's stand without a brace.
  SheetProblem solve = drawn({{22, U"Solve for b in the"}, {22, U"following expression."}, {26, U"-56 = 8(b - 3)"}});
  solve.blank = p.blank;
  const worksheet::PaperProblem equation = worksheet::paper_problem(solve);
  for (const worksheet::PaperLine& line : equation.lines) EXPECT_EQ(line.brace_lines, 0);
  // The screen says "expression" above a row with an equals sign, and the printed line has the
  // word that paper_wording gives when its last argument is true.
  EXPECT_EQ(runs_utf8(equation.lines[1].runs), "following equation.");
  EXPECT_DOUBLE_EQ(equation.working_space, worksheet::equation_working_space);
}

// The choices show bare numbers, so the sign has to come from the question, which asks for a
// measure in degrees across two rows.
TEST(PaperProblem, AnAngleIsKeyedAndOfferedWithTheDegreeSign) {
  SheetProblem p = drawn({{22, U"Two complementary angles are of"},
                          {22, U"the ratio 1:8. What is the measure,"},
                          {22, U"in degrees, of the smaller angle?"},
                          {0, U""},
                          {24, U"1)  70"},
                          {24, U"2)  10"}});
  p.answer = "2";
  const worksheet::PaperProblem paper = worksheet::paper_problem(p);
  EXPECT_TRUE(paper.angle_answer);
  EXPECT_EQ(runs_utf8(paper.choices[1]), "10°");
}

}  // namespace
