// The drawing the teacher's report is made of, on a cairo PDF page: text
// laid out by Pango (one face, DejaVu Sans, cut with an ellipsis where it
// does not fit), the percentage colour scale, and the pages themselves with
// their running footer.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <string_view>

namespace quillon::report {

struct Rgb {
  double r, g, b;
};

// The colour of a percentage: five bands from dark red (weak) to a pale
// tint (mastered), darker for weaker, so that the scale reads the same
// printed in black and white.
Rgb percent_colour(int percent);
// Whether text on that colour is to be white (on the two darkest bands).
bool needs_light_text(int percent);
// The bands' lower ends, for the legend: 0, 40, 60, 80, 90.
inline constexpr int band_starts[] = {0, 40, 60, 80, 90};

enum class Align { left, centre, right };

struct TextStyle {
  double size = 9;  // points
  bool bold = false;
  Rgb colour{0, 0, 0};
};

class Canvas {
 public:
  Canvas(cairo_t* cr, double width, double height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  double width() const { return width_; }
  double height() const { return height_; }

  // Text whose top left (or top centre, top right) is at (x, y), cut with
  // an ellipsis to `max_width` (0: not cut); returns the height it took.
  double text(double x, double y, std::string_view utf8, const TextStyle& style, Align align = Align::left,
              double max_width = 0);
  // Text turned a quarter to the left, reading upwards from (x, y) at its
  // baseline's start, cut to `max_length`.
  void text_up(double x, double y, std::string_view utf8, const TextStyle& style, double max_length);
  // The width and height `utf8` takes.
  std::pair<double, double> measure(std::string_view utf8, const TextStyle& style);
  // Text wrapped to `width`; returns the height it took.
  double paragraph(double x, double y, double width, std::string_view utf8, const TextStyle& style);

  void fill_rect(double x, double y, double w, double h, Rgb colour);
  void stroke_rect(double x, double y, double w, double h, Rgb colour, double line = 0.5);
  void line(double x0, double y0, double x1, double y1, Rgb colour, double width = 0.5);

  // Ends the page (its footer drawn first) and begins the next.
  void next_page();
  int page() const { return page_; }
  void set_footer(std::string footer) { footer_ = std::move(footer); }
  // Draws the last page's footer; the canvas then has no further page.
  void finish();

 private:
  void set_style(const TextStyle& style);
  void footer();

  cairo_t* cr_;
  double width_;
  double height_;
  PangoLayout* layout_;
  PangoFontDescription* font_;
  int page_ = 1;
  std::string footer_;
};

// Margins of every page, in points.
inline constexpr double margin = 36;

}  // namespace quillon::report
