// The worksheet's faces, laid out by Pango: TeX Gyre Pagella for the text
// (its italic for variables, its bold for headings and numbers), TeX Gyre
// Pagella Math for the signs of the maths (minus, times, the
// relations, the radical, π, ∅), and DejaVu Sans Mono for a drawing the
// screen makes of characters. Pango shapes each text (kerning, and a face's
// fallback for a character it lacks); cairo embeds the subsets it uses.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "worksheet/sheet_layout.h"

using cairo_t = struct _cairo;
using PangoContext = struct _PangoContext;
using PangoFontMap = struct _PangoFontMap;

namespace worksheet {

// A face cannot be found (its package is not installed).
struct FontMissing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SheetFont {
 public:
  // Throws FontMissing.
  SheetFont();
  ~SheetFont();
  SheetFont(const SheetFont&) = delete;
  SheetFont& operator=(const SheetFont&) = delete;

  const FontMeasures& measures() const { return measures_; }

  // The text with its baseline's left end at (x, y).
  void show(cairo_t* cr, const PlacedText& text) const;

  // The width of a text at one point, as Pango sets it.
  double width(const std::string& utf8, Weight weight) const;

 private:
  PangoFontMap* map_ = nullptr;
  PangoContext* context_ = nullptr;
  FontMeasures measures_{};
  mutable std::map<std::pair<Weight, std::string>, double> widths_;
};

}  // namespace worksheet
