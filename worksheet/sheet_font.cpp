/*
 * Measures and draws text with pango on cairo, with maths signs set in a face of their own. The
 * constructor first makes sure that the families it names are installed, then builds one unhinted
 * context and takes the line measures from it. width and show both get their layouts from
 * layout_of in that context, so a text is measured in the faces it is drawn in. Widths and line
 * measures are per point of text size, and each width is kept once it has been measured.
 */
#include "worksheet/sheet_font.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cstring>
#include <memory>
#include <string>

namespace worksheet {

namespace {

constexpr const char* text_family = "TeX Gyre Pagella";
constexpr const char* maths_family = "TeX Gyre Pagella Math";
constexpr const char* drawing_family = "DejaVu Sans Mono";
// Texts are measured at this size and scaled: unhinted, a width grows with the size.
constexpr double measuring_size = 100;
// Between one line and the next, per point of the text.
constexpr double leading = 0.22;

// Refuses to go on when fontconfig would put another family in the place of this one.
void require_family(const char* family, const char* package) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  // FcFontMatch expects both the configuration's and the default substitutions to have been made
  // on the pattern.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* found = nullptr;
  // fontconfig answers with the nearest font it has even when the family is missing, so only the
  // name of the match tells. That name belongs to match and has to be compared before match is
  // destroyed.
  const bool right = match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
                     std::strcmp(reinterpret_cast<const char*>(found), family) == 0;
  if (match) FcPatternDestroy(match);
  if (!right) {
    throw FontMissing(std::string("the font ") + family + " is not installed (Debian package " + package + ")");
  }
}

// The signs a maths face sets: those of operations and relations, the
// radical, the empty set, π.
bool is_maths_sign(char32_t c) {
  switch (c) {
    case U'+':
    case U'=':
    case U'<':
    case U'>':
    case U'\u2212':  // minus
    case U'\u00D7':  // times
    case U'\u00B7':  // middle dot
    case U'\u2264':
    case U'\u2265':
    case U'\u221A':
    case U'\u2205':
    case U'\u03C0':
      return true;
    default:
      return false;
  }
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// The text in its face at its size, the maths signs in the maths face.
Layout layout_of(PangoContext* context, const std::string& utf8, Weight weight, double size) {
  Layout layout(pango_layout_new(context), g_object_unref);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, weight == Weight::drawing ? drawing_family : text_family);
  pango_font_description_set_weight(description, weight == Weight::bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description, weight == Weight::italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is in device units and is not scaled by the resolution; pango counts 1024 to
  // the unit, so size 12 is passed as 12288.
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), description);
  pango_font_description_free(description);
  pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
  // Drawings keep to their one fixed-width face, since a sign from another face could push their
  // columns out of line.
  if (weight != Weight::drawing) {
    PangoAttrList* attributes = pango_attr_list_new();
    for (std::size_t i = 0; i < utf8.size();) {
      const auto lead = static_cast<unsigned char>(utf8[i]);
      // The lead byte gives the character's length, as pango's attributes count in bytes. For the
      // times sign, C3 97, the length is 2, the mask 7F >> 2 leaves 03, and 03 << 6 with 17 from
      // the second byte gives D7.
      const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
      char32_t c = length == 1 ? lead : lead & (0x7F >> length);
      // The bound on i + k keeps a character cut short at the end of the text from being read past
      // it.
      for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
        c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
      }
      if (is_maths_sign(c)) {
        PangoAttribute* family = pango_attr_family_new(maths_family);
        family->start_index = static_cast<guint>(i);
        family->end_index = static_cast<guint>(i + length);
        // The list takes over the attribute, so only the list is released below; the layout holds
        // its own reference to that.
        pango_attr_list_insert(attributes, family);
      }
      i += length;
    }
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
  }
  return layout;
}

}  // namespace

SheetFont::SheetFont() {
  if (!FcInit()) throw FontMissing("fontconfig cannot be set up");
  // These checks come before the map and the context are made, so a missing font leaves neither of
  // them behind.
  require_family(text_family, "fonts-texgyre");
  require_family(maths_family, "fonts-texgyre-math");
  require_family(drawing_family, "fonts-dejavu-core");
  map_ = pango_cairo_font_map_new();
  context_ = pango_font_map_create_context(map_);
  // Glyphs at their own advances, unhinted, as the PDF has them.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  pango_cairo_context_set_resolution(context_, 72);
  // Positions rounded to whole units would spoil the widths, which are measured at 100 and scaled
  // down.
  pango_context_set_round_glyph_positions(context_, FALSE);

  PangoFontDescription* description = pango_font_description_from_string(text_family);
  pango_font_description_set_absolute_size(description, measuring_size * PANGO_SCALE);
  PangoFontMetrics* metrics = pango_context_get_metrics(context_, description, nullptr);
  pango_font_description_free(description);
  // A line's room: the face's ascent and descent and a leading between lines.
  measures_.ascent = pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE) / measuring_size + leading / 2;
  // Half the leading, 0.11 per point, goes above the line and half below.
  measures_.descent = pango_font_metrics_get_descent(metrics) / double(PANGO_SCALE) / measuring_size + leading / 2;
  pango_font_metrics_unref(metrics);
  measures_.advance = width("0", Weight::regular);
  // The function refers to this font, so it must not be called once the font is gone.
  measures_.text_width = [this](const std::string& utf8, Weight weight) { return width(utf8, weight); };
}

SheetFont::~SheetFont() {
  g_object_unref(context_);
  g_object_unref(map_);
}

double SheetFont::width(const std::string& utf8, Weight weight) const {
  const auto key = std::pair{weight, utf8};
  // The weight is part of the key because the same text has another width in another face.
  if (const auto found = widths_.find(key); found != widths_.end()) return found->second;
  const Layout layout = layout_of(context_, utf8, weight, measuring_size);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  // A text 250 units wide at size 100 is kept as 2.5, which makes 30 at size 12. The logical width
  // is used because it counts blanks as well as ink.
  const double w = logical.width / double(PANGO_SCALE) / measuring_size;
  widths_.emplace(key, w);
  return w;
}

void SheetFont::show(cairo_t* cr, const PlacedText& text) const {
  // The context takes on cr's transformation and surface before the layout is made; a layout made
  // earlier would have to be told of the change.
  pango_cairo_update_context(cr, context_);
  const Layout layout = layout_of(context_, text.utf8, text.weight, text.size);
  // text.y is the baseline, but pango places a layout by its top: with the baseline 9 below the
  // top, y = 100 starts the layout at 91.
  cairo_move_to(cr, text.x, text.y - pango_layout_get_baseline(layout.get()) / double(PANGO_SCALE));
  pango_cairo_show_layout(cr, layout.get());
}

}  // namespace worksheet
