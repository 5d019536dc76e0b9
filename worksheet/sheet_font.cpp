/*
 * Looks up a regular and a bold face of one fixed family through fontconfig, turns both into cairo
 * faces, and measures the regular one. The constructor does all the work and throws FontMissing if
 * either face is not found; the object owns both faces until its destructor releases them.
 */
#include "worksheet/sheet_font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <string>

namespace worksheet {

namespace {

constexpr const char* family = "DejaVu Sans Mono";

// The font file fontconfig matches for the family at this weight; another
// family (fontconfig's stand-in when the font is missing) is refused.
cairo_font_face_t* find_face(int weight) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must come before the match: fontconfig expects its configured rules and
  // then its defaults to be filled into the pattern.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* found = nullptr;
  int found_weight = 0;
  // Fontconfig answers with the nearest font it has, so a match proves nothing by itself: family
  // and weight must both equal what was asked, or a regular face could pass for the bold one. The
  // family string belongs to the match and is read before that is destroyed.
  const bool right = match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
                     std::strcmp(reinterpret_cast<const char*>(found), family) == 0 &&
                     FcPatternGetInteger(match, FC_WEIGHT, 0, &found_weight) == FcResultMatch &&
                     found_weight == weight;
  if (!right) {
    if (match) FcPatternDestroy(match);
    throw FontMissing(std::string("the font ") + family + (weight == FC_WEIGHT_BOLD ? " Bold" : "") +
                      " is not installed (Debian package fonts-dejavu-core)");
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);  // copies what it needs
  FcPatternDestroy(match);
  return face;
}

// The font's measures per point, unhinted, as a PDF page has them.
FontMeasures measure(cairo_font_face_t* face) {
  // Measured at a large size and divided back to one point: an advance of 600 here becomes 0.6, so
  // text of 10 points has cells 6 points wide.
  constexpr double size = 1000;
  cairo_matrix_t font_matrix;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&font_matrix, size, size);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &font_matrix, &identity, options);
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(scaled, &extents);
  cairo_text_extents_t m;
  // With one width for all characters, the advance of any letter gives the cell width.
  cairo_scaled_font_text_extents(scaled, "M", &m);
  cairo_scaled_font_destroy(scaled);
  cairo_font_options_destroy(options);
  return {m.x_advance / size, extents.ascent / size, extents.descent / size};
}

}  // namespace

SheetFont::SheetFont() {
  if (!FcInit()) throw FontMissing("fontconfig cannot be set up");
  regular_ = find_face(FC_WEIGHT_REGULAR);
  // A constructor that throws never reaches the destructor, so the regular face already held must
  // be released here before the error goes on.
  try {
    bold_ = find_face(FC_WEIGHT_BOLD);
  } catch (...) {
    cairo_font_face_destroy(regular_);
    throw;
  }
  measures_ = measure(regular_);
}

SheetFont::~SheetFont() {
  cairo_font_face_destroy(regular_);
  cairo_font_face_destroy(bold_);
}

}  // namespace worksheet
