#include "worksheet/sheet_layout.h"

#include <algorithm>
#include <cmath>

namespace worksheet {

namespace {

constexpr double margin_side = 54;  // three quarters of an inch
constexpr double margin_top = 54;
constexpr double margin_bottom = 54;
constexpr double footer_size = 7;
constexpr double footer_from_bottom = 30;
constexpr double title_size = 15;
constexpr double name_size = 10.5;
constexpr double key_size = 11;
constexpr double largest_problem_size = 11;
// Columns left of a problem for its number: "200." and a blank.
constexpr int number_cols = 5;

std::string padded_left(const std::string& text, int width) {
  return std::string(static_cast<std::size_t>(std::max(0, width - columns_of(text))), ' ') + text;
}

// The screen columns any problem of the sheet uses, so that every problem
// keeps its place on the screen relative to the others.
struct ColumnSpan {
  int first = platform::screen_cols;
  int last = 1;
};

ColumnSpan used_columns(const std::vector<SheetProblem>& problems) {
  ColumnSpan span;
  for (const SheetProblem& p : problems) {
    for (int r = p.first_row(); r <= p.last_row(); ++r) {
      const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
      const std::size_t first = row.find_first_not_of(U' ');
      if (first == std::u32string::npos) continue;
      span.first = std::min(span.first, static_cast<int>(first) + 1);
      span.last = std::max(span.last, static_cast<int>(row.find_last_not_of(U' ')) + 1);
    }
    if (p.blank) {
      span.first = std::min(span.first, p.blank->first_col);
      span.last = std::max(span.last, p.blank->last_col);
    }
  }
  if (span.first > span.last) span = {1, 1};
  return span;
}

// How far an answer blank reaches into a blank row above or below, in rows.
constexpr double blank_reach = 0.3;

// Whether row r of the problem is blank over the columns of its answer blank
// (a row off the screen is).
bool clear_over(const SheetProblem& p, int r) {
  if (r < 1 || r > platform::screen_rows) return true;
  const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
  for (int c = p.blank->first_col; c <= p.blank->last_col; ++c) {
    if (row[static_cast<std::size_t>(c - 1)] != U' ') return false;
  }
  return true;
}

class Composer {
 public:
  Composer(const Sheet& sheet, const SheetOptions& options, const FontMeasures& font)
      : sheet_(sheet), options_(options), font_(font), paper_(paper_size(options.paper)) {}

  std::vector<Page> compose() {
    if (options_.key != KeyPages::only_key) problem_pages();
    if (options_.key != KeyPages::no_key) key_pages();
    footers();
    return std::move(pages_);
  }

 private:
  double usable_width() const { return paper_.width - 2 * margin_side; }
  double bottom() const { return paper_.height - margin_bottom; }
  double advance(double size) const { return font_.advance * size; }
  double line_height(double size) const { return (font_.ascent + font_.descent) * size; }

  Page& new_page() {
    pages_.emplace_back();
    y_ = margin_top;
    return pages_.back();
  }

  void text(double x, double y, double size, Weight weight, std::string utf8) {
    pages_.back().texts.push_back({x, y, size, weight, std::move(utf8)});
  }

  // The sheet's title, as large as fits the width up to the title size.
  void title() {
    const std::string heading = heading_text(sheet_, options_);
    const double size =
        std::min(title_size, usable_width() / (advance(1) * std::max(1, columns_of(heading))));
    y_ += font_.ascent * size;
    text(margin_side, y_, size, Weight::bold, heading);
    y_ += font_.descent * size;
  }

  void rule() {
    y_ += 8;
    pages_.back().lines.push_back({margin_side, y_, paper_.width - margin_side, y_});
    y_ += 16;
  }

  // "Name:" and "Date:", each with a line to write on.
  void name_and_date() {
    y_ += 14 + font_.ascent * name_size;
    const double label = advance(name_size) * 6;
    const double date_x = margin_side + usable_width() * 0.62;
    text(margin_side, y_, name_size, Weight::regular, "Name:");
    pages_.back().lines.push_back({margin_side + label, y_ + 2, date_x - 18, y_ + 2});
    text(date_x, y_, name_size, Weight::regular, "Date:");
    pages_.back().lines.push_back({date_x + label, y_ + 2, paper_.width - margin_side, y_ + 2});
    y_ += font_.descent * name_size;
  }

  void problem_pages() {
    const ColumnSpan span = used_columns(sheet_.problems);
    const int cols = number_cols + span.last - span.first + 1;
    const double size = std::min(largest_problem_size, usable_width() / (advance(1) * cols));
    const double cell = advance(size);
    const double lh = line_height(size);
    const double text_x = margin_side + number_cols * cell;

    new_page();
    title();
    name_and_date();
    rule();
    for (std::size_t i = 0; i < sheet_.problems.size(); ++i) {
      const SheetProblem& p = sheet_.problems[i];
      const int rows = p.last_row() - p.first_row() + 1;
      const double height = rows * lh;
      // A problem that does not fit below goes whole onto the next page.
      if (y_ + height > bottom() && !pages_.back().problems.empty()) new_page();
      Page& page = pages_.back();
      page.problems.push_back(static_cast<int>(i) + 1);
      const double top = y_;
      text(margin_side, top + font_.ascent * size, size, Weight::bold,
           padded_left(std::to_string(i + 1) + ".", number_cols - 1));
      for (int r = p.first_row(); r <= p.last_row(); ++r) {
        const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
        const std::size_t first = row.find_first_not_of(U' ');
        if (first == std::u32string::npos) continue;
        const std::size_t last = row.find_last_not_of(U' ');
        const double x = text_x + (static_cast<int>(first) + 1 - span.first) * cell;
        text(x, top + (r - p.first_row()) * lh + font_.ascent * size, size, Weight::regular,
             row_utf8(row.substr(first, last - first + 1)));
      }
      if (p.blank) {
        // Room to write in: the box reaches into the rows above and below
        // where they are blank over its width.
        const double reach = blank_reach * lh;
        const double up = clear_over(p, p.blank->row - 1) ? reach : 0;
        const double down = clear_over(p, p.blank->row + 1) ? reach : 0;
        page.boxes.push_back({text_x + (p.blank->first_col - span.first) * cell,
                              top + (p.blank->row - p.first_row()) * lh - up,
                              (p.blank->last_col - p.blank->first_col + 1) * cell, lh + up + down});
      }
      y_ = top + height + lh;  // a blank row between problems
    }
  }

  // The problem numbers with their answers, down the columns, on pages of their own.
  void key_pages() {
    const int count = static_cast<int>(sheet_.problems.size());
    const int number_width = columns_of(std::to_string(count)) + 1;
    int answer_width = 1;
    for (const SheetProblem& p : sheet_.problems) answer_width = std::max(answer_width, columns_of(p.answer));
    const double cell = advance(key_size);
    const double lh = line_height(key_size) * 1.25;
    const double column_width = (number_width + 1 + answer_width + 4) * cell;
    const int columns = std::clamp(static_cast<int>(usable_width() / column_width), 1, 5);

    int next = 0;
    do {
      new_page();
      pages_.back().key = true;
      if (next == 0) {
        title();
        y_ += 10 + font_.ascent * key_size;
        text(margin_side, y_, key_size, Weight::bold, "Answer key");
        y_ += font_.descent * key_size;
        rule();
      }
      const int rows_fit = std::max(1, static_cast<int>((bottom() - y_) / lh));
      const int left = count - next;
      const int rows = std::min(rows_fit, (left + columns - 1) / columns);
      for (int i = 0; i < rows * columns && next + i < count; ++i) {
        const int n = next + i;
        const double x = margin_side + (i / rows) * column_width;
        const double y = y_ + (i % rows) * lh + font_.ascent * key_size;
        text(x, y, key_size, Weight::regular,
             padded_left(std::to_string(n + 1) + ".", number_width) + " " + sheet_.problems[static_cast<std::size_t>(n)].answer);
      }
      next = std::min(count, next + rows * columns);
    } while (next < count);
  }

  // The seed in small print, and the page's number, on every page.
  void footers() {
    const int total = static_cast<int>(pages_.size());
    for (int i = 0; i < total; ++i) {
      Page& page = pages_[static_cast<std::size_t>(i)];
      const double y = paper_.height - footer_from_bottom;
      page.texts.push_back({margin_side, y, footer_size, Weight::regular, "Seed " + std::to_string(sheet_.seed)});
      const std::string number = "Page " + std::to_string(i + 1) + " of " + std::to_string(total);
      page.texts.push_back({paper_.width - margin_side - columns_of(number) * advance(footer_size), y, footer_size,
                            Weight::regular, number});
    }
  }

  const Sheet& sheet_;
  const SheetOptions& options_;
  const FontMeasures& font_;
  const PaperSize paper_;
  std::vector<Page> pages_;
  double y_ = margin_top;
};

}  // namespace

PaperSize paper_size(Paper paper) {
  // A4 is 210 x 297 mm, Letter 8.5 x 11 inches.
  if (paper == Paper::letter) return {612, 792};
  return {210 / 25.4 * 72, 297 / 25.4 * 72};
}

std::string heading_text(const Sheet& sheet, const SheetOptions& options) {
  if (!options.title.empty()) return options.title;
  return sheet.subject + ": " + sheet.topic_name;
}

std::vector<Page> lay_out(const Sheet& sheet, const SheetOptions& options, const FontMeasures& font) {
  return Composer(sheet, options, font).compose();
}

}  // namespace worksheet
