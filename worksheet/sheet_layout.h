// The pages of a worksheet as positioned text, lines and boxes, worked out
// from the problems and the font's measures alone, so that the rules of the
// layout (no problem split across pages, the key last) hold whatever draws
// the pages. Lengths are PostScript points; y grows down the page, and a
// text's y is its baseline.
#pragma once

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

// The measures of the monospaced font, per point of size.
struct FontMeasures {
  double advance;  // of every character
  double ascent;
  double descent;
};

enum class Weight { regular, bold };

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

struct Page {
  std::vector<PlacedText> texts;
  std::vector<PlacedLine> lines;
  std::vector<PlacedBox> boxes;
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

std::vector<Page> lay_out(const Sheet& sheet, const SheetOptions& options, const FontMeasures& font);

}  // namespace worksheet
