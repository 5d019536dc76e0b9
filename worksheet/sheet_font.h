// The worksheet's font: DejaVu Sans Mono, regular and bold, found through
// fontconfig. It has every character the drill programs draw (box drawing,
// ², ⁿ, √, ≥, ≤, π, °) and one width for all of them, so a problem keeps the
// columns it has on the screen.
#pragma once

#include <stdexcept>

#include "worksheet/sheet_layout.h"

using cairo_font_face_t = struct _cairo_font_face;

namespace worksheet {

// The font cannot be found (its package is not installed).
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

  cairo_font_face_t* face(Weight weight) const { return weight == Weight::bold ? bold_ : regular_; }
  const FontMeasures& measures() const { return measures_; }

 private:
  cairo_font_face_t* regular_ = nullptr;
  cairo_font_face_t* bold_ = nullptr;
  FontMeasures measures_{};
};

}  // namespace worksheet
