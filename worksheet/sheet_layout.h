// The pages of a worksheet as positioned text, lines and boxes, worked out
// from the problems and the font's measures alone, so that the rules of the
// layout (no problem split across pages, the key last) hold whatever draws
// the pages. Lengths are PostScript points; y grows down the page, and a
// text's y is its baseline.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "worksheet/sheet_problem.h"

namespace worksheet {

enum class Paper { a4, letter };

struct PaperSize {
  double width;
  double height;
};
PaperSize paper_size(Paper paper);

// The face of a text: the text's, bold, italic (a variable), or the
// drawing face (a figure made of the screen's characters).
enum class Weight { regular, bold, italic, drawing };

// The measures of the faces, per point of size.
struct FontMeasures {
  double advance;  // a cell: what one column of the screen is given on paper
  double ascent;
  double descent;
  // The width of a text; without it, `advance` for each character.
  std::function<double(const std::string& utf8, Weight weight)> text_width;
};

struct PlacedText {
  double x;
  double y;
  double size;
  Weight weight;
  std::string utf8;
};
struct PlacedLine {
  double x1, y1, x2, y2;
};
struct PlacedBox {
  double x, y, width, height;
};
// A brace opening to the right, at x, from top to bottom.
struct PlacedBrace {
  double x, top, bottom;
};
// An arc of a circle, from angle `from` to angle `to` (radians, y down, so
// a positive angle turns clockwise on the page).
struct PlacedArc {
  double cx, cy, r, from, to;
};

struct Page {
  std::vector<PlacedText> texts;
  std::vector<PlacedLine> lines;
  std::vector<PlacedBox> boxes;
  std::vector<PlacedBrace> braces;
  // The figures' strokes, drawn like the lines: what no text may touch.
  std::vector<PlacedLine> figure_lines;
  std::vector<PlacedArc> arcs;
  // The problems on this page, by number (1 = the first), and whether the
  // answer key is on it: what tests read back.
  std::vector<int> problems;
  bool key = false;
};

enum class KeyPages { with_problems, only_key, no_key };

struct SheetOptions {
  std::string title;  // empty: the subject and topic name
  Paper paper = Paper::a4;
  KeyPages key = KeyPages::with_problems;
  std::string version;  // "A", "B"...: empty for a sheet of one version
};

// The heading's text: the title, or "Subject: Topic name".
std::string heading_text(const Sheet& sheet, const SheetOptions& options);

// The line under the heading that says how to answer, from the problems'
// kinds: "Choose the best answer and circle its number.", "Write each
// answer in its box.", and how many decimal places a decimal answer takes.
std::string instruction_text(const Sheet& sheet);

std::vector<Page> lay_out(const Sheet& sheet, const SheetOptions& options, const FontMeasures& font);

}  // namespace worksheet
