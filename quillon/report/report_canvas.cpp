/*
 * Draws a report's text, lines and boxes on a cairo context, measured in points from the page's
 * top left, and picks the colours for percentages. One Pango layout and one font description serve
 * all text, so each text method first calls set_style to clear what the call before left. Pages
 * end through next_page, the last one through finish, and both draw the footer first.
 */
#include "quillon/report/report_canvas.h"

#include <algorithm>

namespace quillon::report {

namespace {

// OrRd-like, darkest first: each band lighter than the one below it.
constexpr Rgb bands[] = {
    {0.50, 0.00, 0.00},  // 0-39
    {0.80, 0.19, 0.12},  // 40-59
    {0.96, 0.55, 0.35},  // 60-79
    {0.99, 0.80, 0.54},  // 80-89
    {1.00, 0.93, 0.82},  // 90-100
};

// The last start not above `percent` wins, so band_starts must ascend and match `bands` in length.
// By the ranges noted there, 85 passes the starts 0, 40, 60 and 80 and gives index 3.
std::size_t band(int percent) {
  std::size_t b = 0;
  for (std::size_t i = 0; i < std::size(band_starts); ++i) {
    if (percent >= band_starts[i]) b = i;
  }
  return b;
}

}  // namespace

Rgb percent_colour(int percent) { return bands[band(percent)]; }
bool needs_light_text(int percent) { return band(percent) < 2; }

Canvas::Canvas(cairo_t* cr, double width, double height)
    : cr_(cr),
      width_(width),
      height_(height),
      layout_(pango_cairo_create_layout(cr)),
      font_(pango_font_description_from_string("DejaVu Sans")) {
  // Sizes in points: the page's units are points, not pixels of a screen.
  pango_cairo_context_set_resolution(pango_layout_get_context(layout_), 72);
  // The layout does not notice a changed context by itself; this makes it lay out with the new
  // resolution.
  pango_layout_context_changed(layout_);
}

Canvas::~Canvas() {
  pango_font_description_free(font_);
  g_object_unref(layout_);
}

// Pango counts in 1/PANGO_SCALE of a point, hence the scaling here and the division after
// measuring. Width and ellipsis are reset because a limit set by text() would otherwise cut the
// next string. The wrap mode matters only once a width is set.
void Canvas::set_style(const TextStyle& style) {
  pango_font_description_set_size(font_, static_cast<int>(style.size * PANGO_SCALE));
  pango_font_description_set_weight(font_, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout_, font_);
  pango_layout_set_width(layout_, -1);
  pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_NONE);
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  cairo_set_source_rgb(cr_, style.colour.r, style.colour.g, style.colour.b);
}

std::pair<double, double> Canvas::measure(std::string_view utf8, const TextStyle& style) {
  set_style(style);
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  int w = 0;
  int h = 0;
  pango_layout_get_size(layout_, &w, &h);
  return {static_cast<double>(w) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
}

// `y` is the top of the text, and the height is returned. A `max_width` of 0 or less means no
// limit; otherwise the end is cut with an ellipsis.
double Canvas::text(double x, double y, std::string_view utf8, const TextStyle& style, Align align, double max_width) {
  set_style(style);
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  if (max_width > 0) {
    pango_layout_set_width(layout_, static_cast<int>(max_width * PANGO_SCALE));
    pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
  }
  int w = 0;
  int h = 0;
  pango_layout_get_size(layout_, &w, &h);
  double width = static_cast<double>(w) / PANGO_SCALE;
  if (max_width > 0) {
    PangoRectangle ink{};
    PangoRectangle logical{};
    pango_layout_get_extents(layout_, &ink, &logical);
    width = std::min(max_width, static_cast<double>(logical.width) / PANGO_SCALE);
  }
  // For right alignment `x` is the right edge: 40 wide at x = 500 starts at 460.
  const double left = align == Align::left ? x : align == Align::centre ? x - width / 2 : x - width;
  cairo_move_to(cr_, left, y);
  pango_cairo_show_layout(cr_, layout_);
  return static_cast<double>(h) / PANGO_SCALE;
}

void Canvas::text_up(double x, double y, std::string_view utf8, const TextStyle& style, double max_length) {
  set_style(style);
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  pango_layout_set_width(layout_, static_cast<int>(max_length * PANGO_SCALE));
  pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
  const int baseline = pango_layout_get_baseline(layout_);
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  // A quarter turn anticlockwise: the text now runs up the page from (x, y), and the move by the
  // baseline puts its letters on the vertical line through `x`.
  cairo_rotate(cr_, -1.5707963267948966);
  cairo_move_to(cr_, 0, -static_cast<double>(baseline) / PANGO_SCALE);
  pango_cairo_update_layout(cr_, layout_);
  pango_cairo_show_layout(cr_, layout_);
  cairo_restore(cr_);
  // The layout follows the unrotated page again, for the next text.
  pango_cairo_update_layout(cr_, layout_);
}

// Wraps at words, or inside a word too long for the line, and returns the height used.
double Canvas::paragraph(double x, double y, double width, std::string_view utf8, const TextStyle& style) {
  set_style(style);
  pango_layout_set_width(layout_, static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  int w = 0;
  int h = 0;
  pango_layout_get_size(layout_, &w, &h);
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout_);
  return static_cast<double>(h) / PANGO_SCALE;
}

void Canvas::fill_rect(double x, double y, double w, double h, Rgb c) {
  cairo_set_source_rgb(cr_, c.r, c.g, c.b);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
}

void Canvas::stroke_rect(double x, double y, double w, double h, Rgb c, double line) {
  cairo_set_source_rgb(cr_, c.r, c.g, c.b);
  cairo_set_line_width(cr_, line);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_stroke(cr_);
}

void Canvas::line(double x0, double y0, double x1, double y1, Rgb c, double width) {
  cairo_set_source_rgb(cr_, c.r, c.g, c.b);
  cairo_set_line_width(cr_, width);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_stroke(cr_);
}

void Canvas::footer() {
  const TextStyle style{7, false, {0.35, 0.35, 0.35}};
  text(margin, height_ - margin + 10, footer_, style);
  text(width_ - margin, height_ - margin + 10, "Page " + std::to_string(page_), style, Align::right);
}

// The footer must come before the page is shown, and the count after it, so that it bears the
// number of the page it ends.
void Canvas::next_page() {
  footer();
  cairo_show_page(cr_);
  ++page_;
}

void Canvas::finish() {
  footer();
  cairo_show_page(cr_);
}

}  // namespace quillon::report
