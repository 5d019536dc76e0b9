/*
 * Lays the report out from top to bottom and returns it as PDF bytes held in memory. One cursor,
 * y_, runs through the whole writer: blocks draw at it and move it down. The class grid comes
 * first and settles the column positions that the mean bars beneath it share; the weak topics
 * follow on where the cursor then stands, and each student starts a new page. One index addresses
 * a topic throughout, so the grid's topics, latest scores, means and trends must keep the same
 * order and length.
 */
#include "quillon/report/report_pdf.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>

#include "quillon/report/report_canvas.h"
#include "quillon/report/report_dates.h"
#include "quillon/text_columns.h"

namespace quillon::report {

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb grey{0.55, 0.55, 0.55};
constexpr Rgb light_grey{0.82, 0.82, 0.82};
constexpr Rgb white{1, 1, 1};
constexpr Rgb ink{0.12, 0.20, 0.45};  // the charts' lines
constexpr Rgb warning{0.55, 0.10, 0.05};

constexpr TextStyle title_style{16, true};
constexpr TextStyle heading_style{11, true};
constexpr TextStyle body_style{9};
constexpr TextStyle note_style{8, false, warning};

constexpr double footer_room = 22;    // kept free above the bottom margin for the footer
constexpr double header_height = 84;  // the topics' names, read upwards
constexpr double group_height = 13;   // the programs' names above them
constexpr double bars_height = 96;    // the class means beneath the grid, with the legend

std::string plural(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Keeps references to the canvas and the content, so both must outlive it; grid_ is the grid
// inside that content, not a copy.
class ReportWriter {
 public:
  ReportWriter(Canvas& canvas, const ReportContent& content)
      : c_(canvas), content_(content), grid_(content.grid), width_(canvas.width() - 2 * margin) {}

  void write() {
    class_pages();
    weak_topics();
    for (std::size_t s = 0; s < grid_.students.size(); ++s) student_page(s);
    // Earlier pages get their footer from next_page(); no such call follows the last page, so this
    // must come once and after all drawing.
    c_.finish();
  }

 private:
  // The lowest y a block should reach: on A4, 841.89 - 36 - 22 = 783.89.
  double bottom() const { return c_.height() - margin - footer_room; }

  void new_page() {
    c_.next_page();
    y_ = margin;
  }

  // Room for `height` more below y_, else a new page.
  void need(double height) {
    // A block that fits exactly stays on the page. The check is made once, before drawing, so the
    // caller has to know the height beforehand.
    if (y_ + height > bottom()) new_page();
  }

  std::string title() const {
    // A student's own report with no student or several in it also gets the general title, which
    // keeps front() from being called on an empty list.
    if (content_.whole_class || grid_.students.size() != 1) return "Class results";
    return "Results of " + shown_text(grid_.students.front().user);
  }

  void class_pages() {
    // The canvas already stands on page 1, so only the cursor is set; new_page() here would put an
    // empty page in front.
    y_ = margin;
    y_ += c_.text(margin, y_, title(), title_style, Align::left, width_) + 4;
    const std::string counts = plural(static_cast<long long>(grid_.students.size()), "student", "students") + ", " +
                               plural(static_cast<long long>(grid_.results), "result", "results") + ", " +
                               plural(static_cast<long long>(grid_.topics.size()), "topic", "topics");
    y_ += c_.text(margin, y_, content_.period + " \u00b7 " + counts, body_style, Align::left, width_) + 2;
    for (const std::string& line : content_.left_out) {
      y_ += c_.paragraph(margin, y_, width_, "Left out: " + line, note_style);
    }
    y_ += 10;
    grid_pages();
  }

  // The grid's measures: the names' column and the topics' columns.
  void measure_grid() {
    // The names' column is kept between 60 and 120 points, whatever the names measure; grid_row()
    // cuts a longer one with an ellipsis. This has to run before column_x() is used, since it
    // replaces the starting widths.
    name_width_ = 60;
    for (const StudentRecord& s : grid_.students) {
      name_width_ = std::max(name_width_, c_.measure(shown_text(s.user), body_style).first + 8);
    }
    name_width_ = std::min(name_width_, 120.0);
    const double topics = static_cast<double>(std::max<std::size_t>(1, grid_.topics.size()));
    // Few topics leave the grid narrower than the page: on A4 with a 60 point names' column, 12
    // topics could have 38.6 points each but get 30, while 20 topics get 23.2.
    cell_width_ = std::min(30.0, (width_ - name_width_) / topics);
  }

  // Also valid for t equal to the number of topics, where it gives the right edge of the last
  // column.
  double column_x(std::size_t t) const { return margin + name_width_ + cell_width_ * static_cast<double>(t); }

  void grid_header() {
    const double text_size = std::min(7.5, cell_width_ * 0.62);
    // The programs' names over their columns, a line under each.
    for (std::size_t t = 0; t < grid_.topics.size();) {
      // Finds the run of neighbouring topics with the same program and jumps past it. Topics of
      // one program must therefore stand together, or its heading would appear more than once.
      std::size_t end = t;
      while (end < grid_.topics.size() && grid_.topics[end].program == grid_.topics[t].program) ++end;
      const double x0 = column_x(t);
      const double x1 = column_x(end);
      c_.text((x0 + x1) / 2, y_, shown_text(grid_.topics[t].subject), TextStyle{text_size, true}, Align::centre,
              x1 - x0 - 2);
      c_.line(x0 + 1, y_ + group_height - 2, x1 - 1, y_ + group_height - 2, grey);
      t = end;
    }
    y_ += group_height;
    for (std::size_t t = 0; t < grid_.topics.size(); ++t) {
      const GridTopic& topic = grid_.topics[t];
      const double centre = column_x(t) + cell_width_ / 2;
      c_.text_up(centre - text_size * 0.55, y_ + header_height - 3, topic.label + "  " + shown_text(topic.name),
                 TextStyle{text_size}, header_height - 6);
    }
    c_.text(margin, y_ + header_height - 14, "Student", TextStyle{8, true});
    y_ += header_height;
  }

  void grid_pages() {
    measure_grid();
    const std::size_t count = grid_.students.size();
    // One page for the class when the rows fit at 9 points or more.
    const double header = group_height + header_height;
    double room = bottom() - y_ - header - bars_height;
    // With 450 points of room, 40 students get rows of 11.25. For 60 the share is 7.5, raised to
    // 9: the rows may then use the space reserved for the bars, 546 points or 60 rows, and the
    // bars move to the next page.
    double row = std::clamp(room / static_cast<double>(std::max<std::size_t>(1, count)), 9.0, 15.0);
    std::size_t s = 0;
    // The body runs at least once, so the header is drawn even without students, and it is
    // repeated on each further page of rows.
    do {
      grid_header();
      room = bottom() - y_;
      // At least one row per page, so that s advances and the loop ends.
      const std::size_t rows = std::max<std::size_t>(1, static_cast<std::size_t>(room / row));
      const std::size_t end = std::min(count, s + rows);
      for (; s < end; ++s) grid_row(s, row);
      if (s < count) new_page();
    } while (s < count);
    mean_bars();
  }

  void grid_row(std::size_t s, double row) {
    const double size = std::min(row * 0.6, 8.5);
    // Centres the text in its row, taking a line of text as 1.25 times its size.
    const double text_y = y_ + (row - size * 1.25) / 2;
    c_.text(margin, text_y, shown_text(grid_.students[s].user), TextStyle{size}, Align::left, name_width_ - 6);
    const double number_size = std::min(size, cell_width_ * 0.36);
    for (std::size_t t = 0; t < grid_.topics.size(); ++t) {
      const double x = column_x(t);
      const std::optional<int>& p = grid_.latest[s][t];
      // No score is not the same as 0: an untried topic gets an empty frame, a score of 0 a filled
      // cell with its number.
      if (!p) {
        c_.stroke_rect(x + 0.5, y_ + 0.5, cell_width_ - 1, row - 1, light_grey, 0.4);
        continue;
      }
      c_.fill_rect(x + 0.5, y_ + 0.5, cell_width_ - 1, row - 1, percent_colour(*p));
      c_.text(x + cell_width_ / 2, y_ + (row - number_size * 1.25) / 2, std::to_string(*p),
              TextStyle{number_size, false, needs_light_text(*p) ? white : black}, Align::centre);
    }
    y_ += row;
  }

  void mean_bars() {
    // The bars and the legend move together, so that the colours are explained on the page where
    // the means stand.
    if (y_ + bars_height > bottom()) new_page();
    y_ += 8;
    const double tallest = 44;
    // The bars grow upwards from this line, y increasing downwards: a mean of 75 % is 33 points
    // high and starts at base - 33. The 10 points above the tallest bar leave room for its number.
    const double base = y_ + 10 + tallest;
    c_.text(margin, base - 22, "Class mean", TextStyle{8, true});
    c_.text(margin, base + 2, "Students tried", TextStyle{7.5});
    const double number_size = std::min(7.0, cell_width_ * 0.36);
    for (std::size_t t = 0; t < grid_.topics.size(); ++t) {
      const TopicMean& m = grid_.means[t];
      const double x = column_x(t) + cell_width_ * 0.15;
      const double w = cell_width_ * 0.7;
      const double h = tallest * m.percent / 100.0;
      // A topic nobody has tried has no mean to show; it gets no bar, but its count of 0 still
      // appears below the line.
      if (m.tried > 0) {
        c_.fill_rect(x, base - h, w, h, percent_colour(m.percent));
        c_.stroke_rect(x, base - h, w, h, grey, 0.4);
        c_.text(x + w / 2, base - h - number_size * 1.35, std::to_string(m.percent), TextStyle{number_size},
                Align::centre);
      }
      c_.text(x + w / 2, base + 2, std::to_string(m.tried), TextStyle{number_size}, Align::centre);
    }
    c_.line(column_x(0), base, column_x(grid_.topics.size()), base, grey);
    y_ = base + 16;
    legend();
  }

  void legend() {
    const TextStyle style{7.5};
    c_.text(margin, y_, "Latest score:", TextStyle{7.5, true});
    double x = margin + c_.measure("Latest score:", TextStyle{7.5, true}).first + 8;
    static const char* const names[] = {"below 40 %", "40\u201359 %", "60\u201379 %", "80\u201389 %", "90\u2013100 %"};
    // The names follow the order of band_starts, and each band's lower end is passed to
    // percent_colour() to obtain its swatch. A change to the bands has to be made in both lists.
    for (std::size_t i = 0; i < std::size(band_starts); ++i) {
      c_.fill_rect(x, y_ + 1, 12, 8, percent_colour(band_starts[i]));
      c_.text(x + 15, y_, names[i], style);
      x += 15 + c_.measure(names[i], style).first + 12;
    }
    c_.stroke_rect(x, y_ + 1, 12, 8, light_grey, 0.4);
    c_.text(x + 15, y_, "not tried", style);
    y_ += 20;
  }

  void weak_topics() {
    const std::vector<WeakTopic> weak = weakest_topics(grid_, content_.below);
    // Keeps the heading from standing alone at the foot of a page, as no page is begun for this
    // section otherwise.
    need(40);
    y_ += 6;
    const std::string below = std::to_string(content_.below) + " %";
    y_ += c_.text(margin, y_, "Topics to work on (below " + below + ")", heading_style) + 4;
    if (weak.empty()) {
      y_ += c_.paragraph(
          margin, y_, width_,
          "No topic has a class mean below " + below + " and no student is below " + below + " in any topic.",
          body_style);
      return;
    }
    for (const WeakTopic& w : weak) {
      const GridTopic& t = grid_.topics[w.topic];
      const TopicMean& m = grid_.means[w.topic];
      std::string names;
      // Each student listed in w.below must have a latest score in this topic, since it is read
      // without a check.
      for (std::size_t s : w.below) {
        names += (names.empty() ? "" : ", ") + shown_text(grid_.students[s].user) + " " +
                 std::to_string(*grid_.latest[s][w.topic]) + " %";
      }
      const std::string first = shown_text(t.name) + " (" + shown_text(t.subject) + ", " + t.label + "): class mean " +
                                std::to_string(m.percent) + " %, tried by " + std::to_string(m.tried) + " of " +
                                std::to_string(grid_.students.size());
      const std::string second = names.empty() ? "No student below " + below + "." : "Below " + below + ": " + names;
      need(30);
      y_ += c_.paragraph(margin, y_, width_, first, TextStyle{9, true});
      y_ += c_.paragraph(margin + 10, y_, width_ - 10, second, body_style) + 5;
    }
  }

  void student_page(std::size_t s) {
    const StudentRecord& student = grid_.students[s];
    // Unconditional, so that a student's results can be handed out without another's on the same
    // sheet.
    new_page();
    y_ += c_.text(margin, y_, shown_text(student.user), title_style, Align::left, width_) + 4;
    y_ += c_.text(margin, y_, content_.period, body_style, Align::left, width_) + 2;
    const std::string totals = plural(student.results, "result", "results") + " \u00b7 " +
                               plural(student.answered, "problem answered", "problems answered") + " \u00b7 " +
                               std::to_string(student.correct) + " correct (" + std::to_string(student.percent) +
                               " %) \u00b7 time spent " + time_spent(student.seconds);
    y_ += c_.paragraph(margin, y_, width_, totals, TextStyle{9.5, true}) + 10;

    y_ += c_.text(margin, y_, "Scores over time", heading_style) + 4;
    std::time_t first = 0;
    std::time_t last = 0;
    // The flag marks whether a point has been seen, as 0 is itself a valid time. Every point is
    // compared, so the order of the trends does not matter; the range found is shared by all the
    // student's charts, which makes them comparable along the time axis.
    bool any = false;
    for (const auto& trend : student.trends) {
      for (const TrendPoint& p : trend) {
        if (!any || p.when < first) first = p.when;
        if (!any || p.when > last) last = p.when;
        any = true;
      }
    }
    constexpr int across = 4;
    constexpr double gap = 10;
    constexpr double chart_height = 80;
    const double chart_width = (width_ - gap * (across - 1)) / across;
    int at = 0;
    for (std::size_t t = 0; t < grid_.topics.size(); ++t) {
      if (student.trends[t].empty()) continue;
      // at counts the charts drawn, not the topics, so untried topics leave no gaps. The fifth
      // chart has at = 4: the cursor moves down 90 points and the chart takes column 0. Room is
      // asked for at the start of a row only, because its four charts share one y_.
      if (at % across == 0) {
        if (at > 0) y_ += chart_height + gap;
        need(chart_height);
      }
      const double x = margin + (chart_width + gap) * (at % across);
      chart(x, y_, chart_width, chart_height, grid_.topics[t], student.trends[t], first, last);
      ++at;
    }
    // The cursor still stands at the top of the last row of charts, so that row's height is added
    // here.
    y_ += chart_height + 14;
    weeks(student);
  }

  // points must not be empty, as its last element is taken for the latest score, and must run in
  // time order for the line to go from left to right.
  void chart(double x, double y, double w, double h, const GridTopic& topic, const std::vector<TrendPoint>& points,
             std::time_t first, std::time_t last) {
    const TextStyle label{6.5};
    const std::string latest = std::to_string(points.back().percent) + " %";
    const double latest_width = c_.measure(latest, TextStyle{7, true}).first;
    c_.text(x + w, y, latest, TextStyle{7, true}, Align::right);
    // The score is measured first and the name cut to what it leaves, so that the two cannot
    // overlap.
    c_.text(x, y, topic.label + "  " + shown_text(topic.name), TextStyle{7, true}, Align::left, w - latest_width - 4);
    const double left = x + 16;
    const double top = y + 12;
    const double plot_w = w - 18;
    const double plot_h = h - 26;
    c_.stroke_rect(left, top, plot_w, plot_h, light_grey, 0.5);
    c_.line(left, top + plot_h / 2, left + plot_w, top + plot_h / 2, light_grey, 0.3);
    for (int v : {0, 50, 100}) {
      c_.text(left - 2, top + plot_h * (1 - v / 100.0) - 3.5, std::to_string(v), TextStyle{5.5, false, grey},
              Align::right);
    }
    const double span = std::max<double>(1, static_cast<double>(last - first));
    const auto px = [&](std::time_t t) {
      // Results all at one moment are put in the middle. Otherwise 3 points are kept free at
      // either side, so that the dots, 1.6 in radius, stay inside the frame.
      return first == last ? left + plot_w / 2 : left + 3 + (plot_w - 6) * static_cast<double>(t - first) / span;
    };
    const auto py = [&](int percent) { return top + plot_h * (1 - percent / 100.0); };
    cairo_t* cr = c_.cr();
    // Set after the frame and the labels, which draw on the same cairo context in their own
    // colours; the dots below use this colour too.
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
    cairo_set_line_width(cr, 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double px0 = px(points[i].when);
      const double py0 = py(points[i].percent);
      if (i == 0) {
        cairo_move_to(cr, px0, py0);
      } else {
        cairo_line_to(cr, px0, py0);
      }
    }
    // A single result gives a path without a segment, so nothing is stroked and its dot alone
    // shows.
    cairo_stroke(cr);
    for (const TrendPoint& p : points) {
      cairo_arc(cr, px(p.when), py(p.percent), 1.6, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    c_.text(left, top + plot_h + 1, short_day(first), label);
    if (last != first) c_.text(left + plot_w, top + plot_h + 1, short_day(last), label, Align::right);
  }

  void weeks(const StudentRecord& student) {
    constexpr double tallest = 60;
    need(tallest + 44);
    y_ += c_.text(margin, y_, "Time spent each week", heading_style) + 4;
    // Starts at 1 rather than 0, so that weeks without any time spent do not lead to a division by
    // zero.
    long long most = 1;
    for (const auto& week : student.weeks) most = std::max(most, week.second);
    const double slot = std::min(40.0, width_ / static_cast<double>(std::max<std::size_t>(1, student.weeks.size())));
    // Labels need about 34 points each. On A4, 26 weeks have slots of 20.1 points, so every second
    // week is labelled; up to 13 weeks have slots of 40 and all are.
    const std::size_t label_every = static_cast<std::size_t>(std::ceil(34 / slot));
    const double base = y_ + 10 + tallest;
    for (std::size_t i = 0; i < student.weeks.size(); ++i) {
      const auto& [start, seconds] = student.weeks[i];
      const double x = margin + slot * static_cast<double>(i);
      const double h = tallest * static_cast<double>(seconds) / static_cast<double>(most);
      c_.fill_rect(x + slot * 0.15, base - h, slot * 0.7, h, ink);
      if (i % label_every == 0) {
        c_.text(x + slot / 2, base - h - 9, seconds > 0 ? time_spent(seconds) : "", TextStyle{6.5}, Align::centre);
        c_.text(x + slot / 2, base + 2, short_day(start), TextStyle{6.5}, Align::centre);
      }
    }
    c_.line(margin, base, margin + slot * static_cast<double>(student.weeks.size()), base, grey);
    c_.text(margin, base + 11, "Each bar a week, from its Monday.", TextStyle{6.5, false, grey});
    y_ = base + 24;
  }

  Canvas& c_;
  const ReportContent& content_;
  const ClassGrid& grid_;
  double width_;
  double y_ = margin;
  double name_width_ = 60;
  double cell_width_ = 20;
};

// Cairo hands over the PDF in pieces; the length is passed on because the bytes may include zeros.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string report_pdf(const ReportContent& content, PageSize page) {
  std::string pdf;
  // The surface keeps the address of pdf and may write to it until it is finished, so the string
  // must stay in place until then.
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &pdf, page.width, page.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Quillon Drills: results report");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "quillon");
  cairo_t* cr = cairo_create(surface);
  {
    // The inner block ends the canvas before the cairo context it draws on is released.
    Canvas canvas(cr, page.width, page.height);
    canvas.set_footer("Quillon Drills \u00b7 report made " + content.made);
    ReportWriter(canvas, content).write();
  }
  cairo_destroy(cr);
  // Finishing writes out the rest of the PDF, so the status is read after it, to include a failure
  // there, and before the surface is destroyed.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // An incomplete PDF is dropped; make_report() takes the empty string as the sign of failure.
  if (status != CAIRO_STATUS_SUCCESS) return {};
  return pdf;
}

}  // namespace quillon::report
