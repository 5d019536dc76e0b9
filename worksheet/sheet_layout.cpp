#include "worksheet/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "worksheet/paper_problem.h"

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
// The smallest size at which problems go two columns to a page, and the
// smallest they are made to save a page; the steps tried between.
constexpr double smallest_two_column_size = 9;
constexpr double smallest_saving_size = 9;
constexpr double size_step = 0.25;
// Between the two columns, in points.
constexpr double column_gap = 24;
// How many problems, at least, a page holds whatever their height.
constexpr int fewest_per_page = 3;
// A blank line between problems, in lines.
constexpr double problem_gap = 1;
// How far an answer box reaches into the space above or below, in lines.
constexpr double box_reach = 0.3;
// A raised run: its size and how far its baseline rises, per point of the text.
constexpr double raise_by = 0.3;
// A fraction's rule above the baseline, and the baselines of its numerator
// above the rule and of its denominator below it, per point of the text.
constexpr double fraction_axis = 0.3;
constexpr double numerator_drop = 0.3;
constexpr double denominator_drop = 0.92;

std::string padded_left(const std::string& text, int width) {
  return std::string(static_cast<std::size_t>(std::max(0, width - columns_of(text))), ' ') + text;
}

std::u32string to_u32(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string to_utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) out += platform::utf8_encode(c);
  return out;
}

// The key's entry of a problem: a choice's digit with the choice as printed
// ("2) 12x² + 68x + 63"), a typed problem's answer.
std::vector<Run> key_answer(const SheetProblem& problem, const PaperProblem& paper) {
  const std::u32string answer = to_u32(problem.answer);
  std::vector<Run> runs{{answer, false, {}, {}}};
  if (answer.size() == 1 && answer[0] >= U'1' && answer[0] <= U'4' && !problem.blank) {
    const auto n = static_cast<std::size_t>(answer[0] - U'1');
    if (n < paper.choices.size()) {
      runs[0].text += U") ";
      runs.insert(runs.end(), paper.choices[n].begin(), paper.choices[n].end());
    }
  }
  return runs;
}

class Composer {
 public:
  Composer(const Sheet& sheet, const SheetOptions& options, const FontMeasures& font)
      : sheet_(sheet), options_(options), font_(font), paper_(paper_size(options.paper)) {
    for (const SheetProblem& p : sheet_.problems) papers_.push_back(paper_problem(p));
  }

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

  // Runs from x on the baseline y: a raised run smaller and higher, a
  // fraction's numerator and denominator centred over and under its rule.
  void runs_at(double x, double y, double size, Weight weight, const std::vector<Run>& runs) {
    for (const Run& r : runs) {
      if (r.fraction()) {
        const double width = std::max(runs_cells(r.numerator), runs_cells(r.denominator));
        const double rule_y = y - fraction_axis * size;
        const double pad = 0.25 * advance(size);
        runs_at(x + pad + (width - runs_cells(r.numerator)) / 2 * advance(size), rule_y - numerator_drop * size, size,
                weight, r.numerator);
        runs_at(x + pad + (width - runs_cells(r.denominator)) / 2 * advance(size), rule_y + denominator_drop * size,
                size, weight, r.denominator);
        pages_.back().lines.push_back({x + pad, rule_y, x + pad + width * advance(size), rule_y});
        x += (width + 0.5) * advance(size);
        continue;
      }
      const double s = r.raised ? size * raised_scale : size;
      text(x, r.raised ? y - size * raise_by : y, s, weight, to_utf8(r.text));
      x += static_cast<double>(r.text.size()) * advance(s);
    }
  }

  // The sheet's title, as large as fits the width up to the title size; a
  // version's letter after it.
  void title() {
    std::string heading = heading_text(sheet_, options_);
    if (!options_.version.empty()) heading += " \u2013 Version " + options_.version;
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

  // Where problems go: how many columns, at what size.
  struct Columns {
    int count = 1;
    double size = largest_problem_size;
    double width = 0;  // of one column, in points
  };

  Columns choose_columns(int number_cols, double body_first_page) const {
    double widest = 1;
    double tallest = 1;
    for (const PaperProblem& p : papers_) {
      widest = std::max(widest, width_cells(p));
      tallest = std::max(tallest, height_lines(p));
    }
    const double cells = number_cols + widest;
    // A page holds at least fewest_per_page problems of the tallest.
    const int per_page = std::min<int>(fewest_per_page, static_cast<int>(papers_.size()));
    const double tall_size =
        body_first_page / (line_height(1) * (per_page * (tallest + problem_gap) - problem_gap));
    Columns one{1, std::min({largest_problem_size, usable_width() / (advance(1) * cells), tall_size}),
                usable_width()};
    const double half = (usable_width() - column_gap) / 2;
    Columns two{2, std::min({largest_problem_size, half / (advance(1) * cells), tall_size}), half};
    if (papers_.size() > 1 && two.size >= smallest_two_column_size) return two;
    return one;
  }

  // The problems dealt into columns of at most `limit` points, page after
  // page; the first page's columns start lower, under the heading. Answers
  // the columns, each a list of problem indexes.
  std::vector<std::vector<int>> deal(const Columns& columns, double lh, double first_top, double limit) const {
    std::vector<std::vector<int>> dealt(1);
    double used = 0;
    auto room = [&] {
      const bool first_page = static_cast<int>(dealt.size()) <= columns.count;
      return std::min(limit, bottom() - (first_page ? first_top : margin_top));
    };
    for (std::size_t i = 0; i < papers_.size(); ++i) {
      const double height = height_lines(papers_[i]) * lh;
      const double needed = dealt.back().empty() ? height : used + problem_gap * lh + height;
      if (needed > room() + 1e-6 && !dealt.back().empty()) {
        dealt.emplace_back();
        used = height;
      } else {
        used = needed;
      }
      dealt.back().push_back(static_cast<int>(i));
    }
    return dealt;
  }

  void problem_pages() {
    const int count = static_cast<int>(papers_.size());
    const int number_cols = std::max(4, columns_of(std::to_string(count)) + 2);
    new_page();
    title();
    name_and_date();
    rule();
    const double first_top = y_;
    Columns columns = choose_columns(number_cols, bottom() - first_top);
    const auto pages_needed = [&](const std::vector<std::vector<int>>& d) {
      return (static_cast<int>(d.size()) + columns.count - 1) / columns.count;
    };
    // A size a little smaller where that saves a page: pages full, not half.
    const int at_chosen = pages_needed(deal(columns, line_height(columns.size), first_top, bottom()));
    for (double smaller = columns.size - size_step; smaller >= smallest_saving_size - 1e-9; smaller -= size_step) {
      if (pages_needed(deal(columns, line_height(smaller), first_top, bottom())) < at_chosen) {
        while (pages_needed(deal(columns, line_height(columns.size), first_top, bottom())) >= at_chosen) {
          columns.size -= size_step;
        }
        break;
      }
    }
    const double size = columns.size;
    const double lh = line_height(size);

    // As few pages as the problems need, and the problems spread evenly
    // over their columns, so that no page or column ends with a lone one
    // that an earlier could take.
    const std::vector<std::vector<int>> fullest = deal(columns, lh, first_top, bottom());
    double low = 0;
    double high = bottom();
    for (int step = 0; step < 40; ++step) {
      const double mid = (low + high) / 2;
      const auto d = deal(columns, lh, first_top, mid);
      if (pages_needed(d) == pages_needed(fullest)) {
        high = mid;
      } else {
        low = mid;
      }
    }
    const std::vector<std::vector<int>> dealt = deal(columns, lh, first_top, high);

    for (std::size_t col = 0; col < dealt.size(); ++col) {
      const int on_page = static_cast<int>(col) % columns.count;
      if (col > 0 && on_page == 0) new_page();
      const double left = margin_side + on_page * (columns.width + column_gap);
      double top = col < static_cast<std::size_t>(columns.count) ? first_top : margin_top;
      for (const int i : dealt[col]) {
        pages_.back().problems.push_back(i + 1);
        draw_problem(i, left, top, number_cols, size);
        top += (height_lines(papers_[static_cast<std::size_t>(i)]) + problem_gap) * lh;
      }
    }
    y_ = bottom();
  }

  void draw_problem(int i, double left, double top, int number_cols, double size) {
    const PaperProblem& p = papers_[static_cast<std::size_t>(i)];
    const double cell = advance(size);
    const double lh = line_height(size);
    const double text_x = left + number_cols * cell;
    // The number on the first line's baseline.
    const double first_space = p.lines.empty() ? 0 : p.lines.front().space_before;
    text(left, top + first_space * lh + font_.ascent * size, size, Weight::bold,
         padded_left(std::to_string(i + 1) + ".", number_cols - 1));
    double line_top = top;
    for (const PaperLine& line : p.lines) {
      line_top += line.space_before * lh;
      runs_at(text_x + line.indent * cell, line_top + font_.ascent * size, size, Weight::regular, line.runs);
      if (line.box_indent) {
        const double up = line.box_reach_up ? box_reach * lh : 0;
        const double down = line.box_reach_down ? box_reach * lh : 0;
        pages_.back().boxes.push_back(
            {text_x + *line.box_indent * cell, line_top - up, line.box_cells * cell, lh + up + down});
      }
      line_top += lh + line.space_after * lh;
    }
  }

  // The problem numbers with their answers, down the columns, on pages of
  // their own: as many columns as the widest entry lets, as few pages as
  // they fill.
  void key_pages() {
    const int count = static_cast<int>(sheet_.problems.size());
    const int number_width = columns_of(std::to_string(count)) + 1;
    std::vector<std::vector<Run>> answers;
    double answer_width = 1;
    for (std::size_t i = 0; i < sheet_.problems.size(); ++i) {
      answers.push_back(inline_fractions(key_answer(sheet_.problems[i], papers_[i])));
      answer_width = std::max(answer_width, runs_cells(answers.back()));
    }
    const double entry_cells = number_width + 1 + answer_width;
    const double gap_cells = 3;
    const double size = std::min(key_size, usable_width() / (advance(1) * entry_cells));
    const double cell = advance(size);
    const double lh = line_height(size) * 1.25;
    const double column_width = (entry_cells + gap_cells) * cell;
    const int columns = std::clamp(static_cast<int>((usable_width() + gap_cells * cell) / column_width), 1, 8);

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
        const double y = y_ + (i % rows) * lh + font_.ascent * size;
        text(x, y, size, Weight::bold, padded_left(std::to_string(n + 1) + ".", number_width));
        runs_at(x + (number_width + 1) * cell, y, size, Weight::regular, answers[static_cast<std::size_t>(n)]);
      }
      next = std::min(count, next + rows * columns);
    } while (next < count);
  }

  // The seed (and the version) in small print, and the page's number, on every page.
  void footers() {
    const int total = static_cast<int>(pages_.size());
    for (int i = 0; i < total; ++i) {
      Page& page = pages_[static_cast<std::size_t>(i)];
      const double y = paper_.height - footer_from_bottom;
      std::string left = "Seed " + std::to_string(sheet_.seed);
      if (!options_.version.empty()) left = "Version " + options_.version + ", seed " + std::to_string(sheet_.seed);
      page.texts.push_back({margin_side, y, footer_size, Weight::regular, left});
      const std::string number = "Page " + std::to_string(i + 1) + " of " + std::to_string(total);
      page.texts.push_back({paper_.width - margin_side - columns_of(number) * advance(footer_size), y, footer_size,
                            Weight::regular, number});
    }
  }

  const Sheet& sheet_;
  const SheetOptions& options_;
  const FontMeasures& font_;
  const PaperSize paper_;
  std::vector<PaperProblem> papers_;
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
