#include "worksheet/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "worksheet/figure_drawing.h"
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
// above the rule and of its denominator below it, per point of the text;
// the room on either side of its rule.
constexpr double fraction_axis = 0.25;
constexpr double numerator_drop = 0.3;
constexpr double denominator_drop = 0.8;
constexpr double fraction_pad = 0.12;
// A square root's bar above the baseline, how far it reaches back over the
// radical sign and past the radicand, per point of the text.
constexpr double radical_bar = 0.78;
constexpr double radical_join = 0.03;
constexpr double radical_pad = 0.08;
// A figure's least width, in cells, and its most, in lines of its text.
constexpr double figure_least_cells = 24;
constexpr double figure_most_lines = 16;
// The most room to work a problem is given from a column's spare room, in lines.
constexpr double most_extra_lines = 4;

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
// ("2) 12x² + 68x + 63"), a typed problem's answer in the page's signs.
std::vector<Run> key_answer(const SheetProblem& problem, const PaperProblem& paper) {
  if (!problem.blank && problem.answer.size() == 1 && problem.answer[0] >= '1' && problem.answer[0] <= '4') {
    const auto n = static_cast<std::size_t>(problem.answer[0] - '1');
    std::vector<Run> runs{{to_u32(problem.answer + ") "), false, {}, {}}};
    if (n < paper.choices.size()) runs.insert(runs.end(), paper.choices[n].begin(), paper.choices[n].end());
    return runs;
  }
  return key_text(problem.answer, paper.angle_answer);
}

class Composer {
 public:
  Composer(const Sheet& sheet, const SheetOptions& options, const FontMeasures& font)
      : sheet_(sheet), options_(options), font_(font), paper_(paper_size(options.paper)) {
    for (const SheetProblem& p : sheet_.problems) papers_.push_back(paper_problem(p));
  }

  std::vector<Page> compose() {
    if (options_.key != KeyPages::only_key) problem_pages();
    problem_page_count_ = static_cast<int>(pages_.size());
    if (options_.key != KeyPages::no_key) key_pages();
    footers();
    return std::move(pages_);
  }

 private:
  double usable_width() const { return paper_.width - 2 * margin_side; }
  double bottom() const { return paper_.height - margin_bottom; }
  double advance(double size) const { return font_.advance * size; }
  double line_height(double size) const { return (font_.ascent + font_.descent) * size; }

  // A text's width, in points.
  double width_of(const std::string& utf8, double size, Weight weight) const {
    if (font_.text_width) return font_.text_width(utf8, weight) * size;
    return columns_of(utf8) * advance(size);
  }

  // A cell of a problem: a drawing of characters keeps the columns of the
  // face it is drawn in.
  double cell_of(const PaperProblem& p, double size) const {
    return p.figure ? width_of("0", size, Weight::drawing) : advance(size);
  }

  // A variable's letters in italic, in the text's face.
  static Weight face_of(const Run& r, Weight weight) {
    return r.italic && weight == Weight::regular ? Weight::italic : weight;
  }

  double runs_width(const std::vector<Run>& runs, double size, Weight weight) const {
    double w = 0;
    for (const Run& r : runs) {
      if (r.fraction()) {
        w += std::max(runs_width(r.numerator, size, weight), runs_width(r.denominator, size, weight)) +
             2 * fraction_pad * size;
      } else if (r.radical) {
        w += width_of("\u221A", size, weight) + width_of(to_utf8(r.text), size, weight) + radical_pad * size;
      } else {
        w += width_of(to_utf8(r.text), size * (r.raised ? raised_scale : 1.0), face_of(r, weight));
      }
    }
    return w;
  }

  Page& new_page() {
    pages_.emplace_back();
    y_ = margin_top;
    return pages_.back();
  }

  void text(double x, double y, double size, Weight weight, std::string utf8) {
    pages_.back().texts.push_back({x, y, size, weight, std::move(utf8)});
  }

  // Runs from x on the baseline y: a raised run smaller and higher, a
  // fraction's numerator and denominator centred over and under its rule,
  // a square root's bar over its radicand. Answers where the runs end.
  double runs_at(double x, double y, double size, Weight weight, const std::vector<Run>& runs) {
    for (const Run& r : runs) {
      if (r.fraction()) {
        const double top = runs_width(r.numerator, size, weight);
        const double under = runs_width(r.denominator, size, weight);
        const double width = std::max(top, under);
        const double rule_y = y - fraction_axis * size;
        const double pad = fraction_pad * size;
        runs_at(x + pad + (width - top) / 2, rule_y - numerator_drop * size, size, weight, r.numerator);
        runs_at(x + pad + (width - under) / 2, rule_y + denominator_drop * size, size, weight, r.denominator);
        pages_.back().lines.push_back({x + pad * 0.5, rule_y, x + pad * 1.5 + width, rule_y});
        x += width + 2 * pad;
        continue;
      }
      if (r.radical) {
        text(x, y, size, weight, "\u221A");
        const double sign = width_of("\u221A", size, weight);
        const std::string radicand = to_utf8(r.text);
        const double inner = width_of(radicand, size, weight);
        text(x + sign, y, size, weight, radicand);
        const double bar_y = y - radical_bar * size;
        pages_.back().lines.push_back(
            {x + sign - radical_join * size, bar_y, x + sign + inner + radical_pad * size, bar_y});
        x += sign + inner + radical_pad * size;
        continue;
      }
      const double s = r.raised ? size * raised_scale : size;
      const std::string utf8 = to_utf8(r.text);
      text(x, r.raised ? y - size * raise_by : y, s, face_of(r, weight), utf8);
      x += width_of(utf8, s, face_of(r, weight));
    }
    return x;
  }

  // The sheet's title, as large as fits the width left of `room` up to
  // the title size; a version's letter after it.
  void title(double room) {
    std::string heading = heading_text(sheet_, options_);
    if (!options_.version.empty()) heading += " \u2013 Version " + options_.version;
    const double size =
        std::min(title_size, (usable_width() - room) / std::max(1.0, width_of(heading, 1, Weight::bold)));
    y_ += font_.ascent * title_size;
    text(margin_side, y_, size, Weight::bold, heading);
    y_ += font_.descent * title_size;
  }

  void rule() {
    y_ += 8;
    pages_.back().lines.push_back({margin_side, y_, paper_.width - margin_side, y_});
    y_ += 16;
  }

  // The score box at the top right: "___ / 20".
  double score_box() {
    const std::string score = "___ / " + std::to_string(sheet_.problems.size());
    const double w = width_of(score, name_size, Weight::regular) + 16;
    const double h = line_height(name_size) + 12;
    pages_.back().boxes.push_back({paper_.width - margin_side - w, y_, w, h});
    text(paper_.width - margin_side - w + 8, y_ + 6 + font_.ascent * name_size, name_size, Weight::regular, score);
    return w + 12;
  }

  // "Name:", "Class:" and "Date:", each with a line to write on, and the
  // line that says how to answer.
  void name_class_date() {
    y_ += 16 + font_.ascent * name_size;
    const struct {
      const char* label;
      double from, to;  // parts of the width
    } fields[] = {{"Name:", 0, 0.5}, {"Class:", 0.53, 0.75}, {"Date:", 0.78, 1}};
    for (const auto& f : fields) {
      const double x = margin_side + usable_width() * f.from;
      text(x, y_, name_size, Weight::regular, f.label);
      pages_.back().lines.push_back(
          {x + width_of(f.label, name_size, Weight::regular) + 4, y_ + 2, margin_side + usable_width() * f.to, y_ + 2});
    }
    y_ += font_.descent * name_size;
    const std::string instruction = instruction_text(sheet_);
    if (!instruction.empty()) {
      y_ += 10 + font_.ascent * name_size;
      const double size =
          std::min(name_size, usable_width() / std::max(1.0, width_of(instruction, 1, Weight::regular)));
      text(margin_side, y_, size, Weight::regular, instruction);
      y_ += font_.descent * name_size;
    }
  }

  // Where problems go: how many columns, at what size.
  struct Columns {
    int count = 1;
    double size = largest_problem_size;
    double width = 0;  // of one column, in points
  };

  // Where a line's box stands, from the problem's text edge, in points.
  double box_x(const PaperProblem& p, const PaperLine& line, double size) const {
    const double cell = cell_of(p, size);
    double x = *line.box_indent * cell;
    if (line.box_after_text) {
      x = std::max(x, line.indent * cell + runs_width(line.runs, size, weight_of(p)) + 1.5 * cell);
    }
    return x;
  }
  double box_width(const PaperProblem& p, const PaperLine& line, double size) const {
    return line.box_cells * cell_of(p, size) + (p.figure ? 0 : 2 * advance(size));
  }

  static Weight weight_of(const PaperProblem& p) { return p.figure ? Weight::drawing : Weight::regular; }

  // A problem's width at one point, from its text edge.
  double problem_width(const PaperProblem& p) const {
    double widest = 0;
    for (const PaperLine& line : p.lines) {
      // A figure takes the column's width, and needs at least this much.
      if (line.drawing) widest = std::max(widest, (line.indent + figure_least_cells) * cell_of(p, 1));
      widest = std::max(widest, line.indent * cell_of(p, 1) + runs_width(line.runs, 1, weight_of(p)));
      if (line.box_indent) widest = std::max(widest, box_x(p, line, 1) + box_width(p, line, 1));
    }
    return widest;
  }

  // In lines: its lines, and its room to work where that goes below it.
  static double problem_lines(const PaperProblem& p) {
    double lines = height_lines(p);
    const bool box_own_line = std::any_of(p.lines.begin(), p.lines.end(),
                                          [](const PaperLine& l) { return l.box_indent && !l.box_after_text; });
    if (!box_own_line) lines += p.working_space;
    return lines;
  }

  Columns choose_columns(double number_width, double body_first_page) const {
    double widest = 1;
    double tallest = 1;
    for (const PaperProblem& p : papers_) {
      widest = std::max(widest, problem_width(p));
      tallest = std::max(tallest, problem_lines(p));
    }
    const double points = number_width + widest;  // at one point
    // A page holds at least fewest_per_page problems of the tallest.
    const int per_page = std::min<int>(fewest_per_page, static_cast<int>(papers_.size()));
    const auto tall_size = [&](int columns) {
      const int per_column = (per_page + columns - 1) / columns;
      return body_first_page / (line_height(1) * (per_column * (tallest + problem_gap) - problem_gap));
    };
    Columns one{1, std::min({largest_problem_size, usable_width() / points, tall_size(1)}), usable_width()};
    const double half = (usable_width() - column_gap) / 2;
    Columns two{2, std::min({largest_problem_size, half / points, tall_size(2)}), half};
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
      const double height = problem_lines(papers_[i]) * lh;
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
    const double number_width = width_of(std::to_string(count) + ".", 1, Weight::bold) + 0.6;
    new_page();
    const double room = score_box();
    title(room);
    name_class_date();
    rule();
    const double first_top = y_;
    Columns columns = choose_columns(number_width, bottom() - first_top);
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
      // The column's room left over goes to the problems as room to work,
      // shared evenly, so that no page ends in an empty band.
      double used = 0;
      for (const int i : dealt[col]) used += problem_lines(papers_[static_cast<std::size_t>(i)]) * lh;
      used += problem_gap * lh * static_cast<double>(dealt[col].size() - 1);
      const double spare = std::max(0.0, bottom() - top - used);
      const double extra = std::min(spare / static_cast<double>(dealt[col].size()), most_extra_lines * lh);
      for (const int i : dealt[col]) {
        pages_.back().problems.push_back(i + 1);
        draw_problem(i, left, top, number_width * size, size, left + columns.width);
        top += (problem_lines(papers_[static_cast<std::size_t>(i)]) + problem_gap) * lh + extra;
      }
    }
    y_ = bottom();
  }

  void draw_problem(int i, double left, double top, double number_width, double size, double right) {
    const PaperProblem& p = papers_[static_cast<std::size_t>(i)];
    const double cell = cell_of(p, size);
    const double lh = line_height(size);
    const double text_x = left + number_width;
    const Weight weight = weight_of(p);
    // The number on the first line's baseline, its right edge before the text.
    const double first_space = p.lines.empty() ? 0 : p.lines.front().space_before;
    const std::string number = std::to_string(i + 1) + ".";
    text(text_x - 0.6 * size - width_of(number, size, Weight::bold), top + first_space * lh + font_.ascent * size, size,
         Weight::bold, number);
    double line_top = top;
    for (std::size_t k = 0; k < p.lines.size(); ++k) {
      const PaperLine& line = p.lines[k];
      line_top += line.space_before * lh;
      if (line.brace_lines > 0) {
        double bottom_y = line_top;
        for (std::size_t j = k; j < k + static_cast<std::size_t>(line.brace_lines) && j < p.lines.size(); ++j) {
          bottom_y += (j > k ? p.lines[j].space_before * lh : 0) + lh + p.lines[j].space_after * lh;
        }
        pages_.back().braces.push_back(
            {text_x + (line.indent - brace_cells) * cell + 0.2 * cell, line_top + 0.1 * lh, bottom_y - 0.1 * lh});
      }
      runs_at(text_x + line.indent * cell, line_top + font_.ascent * size, size, weight, line.runs);
      if (line.drawing) {
        const double x = text_x + line.indent * cell;
        const double width = std::min(right - x, figure_most_lines * lh);
        draw_figure(pages_.back(), *line.drawing, {x, line_top, width, figure_lines(*line.drawing) * lh}, size, font_);
      }
      if (line.box_indent) {
        const double up = line.box_reach_up ? box_reach * lh : 0;
        const double down = line.box_reach_down ? box_reach * lh : 0;
        pages_.back().boxes.push_back(
            {text_x + box_x(p, line, size), line_top - up, box_width(p, line, size), lh + up + down});
      }
      line_top += lh + line.space_after * lh;
    }
  }

  // The problem numbers with their answers, down the columns, on pages of
  // their own: as many columns as the widest entry lets, as few pages as
  // they fill.
  void key_pages() {
    const int count = static_cast<int>(sheet_.problems.size());
    const double number_width = width_of(std::to_string(count) + ".", 1, Weight::bold);
    std::vector<std::vector<Run>> answers;
    double answer_width = 1;
    for (std::size_t i = 0; i < sheet_.problems.size(); ++i) {
      answers.push_back(inline_fractions(key_answer(sheet_.problems[i], papers_[i])));
      answer_width = std::max(answer_width, runs_width(answers.back(), 1, Weight::regular));
    }
    const double gap = 0.5;  // between the number and the answer, at one point
    const double column_gap_points = 24;
    const double entry = number_width + gap + answer_width;
    const double size = std::min(key_size, usable_width() / entry);
    const double lh = line_height(size) * 1.25;
    const double column_width = entry * size + column_gap_points;
    const int columns = std::clamp(static_cast<int>((usable_width() + column_gap_points) / column_width), 1, 8);

    int next = 0;
    do {
      new_page();
      pages_.back().key = true;
      if (next == 0) {
        title(0);
        y_ += 10 + font_.ascent * key_size;
        std::string label = "Answer key";
        if (!options_.version.empty()) label += " \u2013 Version " + options_.version;
        text(margin_side, y_, key_size, Weight::bold, label);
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
        const std::string number = std::to_string(n + 1) + ".";
        text(x + (number_width * size - width_of(number, size, Weight::bold)), y, size, Weight::bold, number);
        runs_at(x + (number_width + gap) * size, y, size, Weight::regular, answers[static_cast<std::size_t>(n)]);
      }
      next = std::min(count, next + rows * columns);
    } while (next < count);
  }

  // The page's number on every page, within the problems or within the
  // key; the version on the problems' pages, the seed only on the key's
  // (it prints the key again, so a student's copy does not show it).
  void footers() {
    const int total = static_cast<int>(pages_.size());
    const int key_total = total - problem_page_count_;
    for (int i = 0; i < total; ++i) {
      Page& page = pages_[static_cast<std::size_t>(i)];
      const double y = paper_.height - footer_from_bottom;
      std::string left;
      std::string number;
      if (!page.key) {
        if (!options_.version.empty()) left = "Version " + options_.version;
        number = "Page " + std::to_string(i + 1) + " of " + std::to_string(problem_page_count_);
      } else {
        left = "Seed " + std::to_string(sheet_.seed);
        if (!options_.version.empty()) left = "Version " + options_.version + ", seed " + std::to_string(sheet_.seed);
        number = "Key page " + std::to_string(i - problem_page_count_ + 1) + " of " + std::to_string(key_total);
      }
      if (!left.empty()) page.texts.push_back({margin_side, y, footer_size, Weight::regular, left});
      page.texts.push_back({paper_.width - margin_side - width_of(number, footer_size, Weight::regular), y, footer_size,
                            Weight::regular, number});
    }
  }

  const Sheet& sheet_;
  const SheetOptions& options_;
  const FontMeasures& font_;
  const PaperSize paper_;
  std::vector<PaperProblem> papers_;
  std::vector<Page> pages_;
  int problem_page_count_ = 0;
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

std::string instruction_text(const Sheet& sheet) {
  bool choices = false;
  bool typed = false;
  std::size_t places = 0;
  for (const SheetProblem& p : sheet.problems) {
    (p.blank ? typed : choices) = true;
    if (const std::size_t point = p.answer.find('.'); p.blank && point != std::string::npos) {
      places = std::max(places, p.answer.size() - point - 1);
    }
  }
  std::string out;
  if (choices && typed) {
    out = "Choose the best answer and circle its number, or write the answer in the box.";
  } else if (choices) {
    out = "Choose the best answer and circle its number.";
  } else if (typed) {
    out = "Write each answer in its box.";
  }
  static const char* const counts[] = {"", "one decimal place", "two decimal places", "three decimal places"};
  if (places > 0 && places < 4) out += std::string(" Give a decimal answer to ") + counts[places] + ".";
  return out;
}

std::vector<Page> lay_out(const Sheet& sheet, const SheetOptions& options, const FontMeasures& font) {
  return Composer(sheet, options, font).compose();
}

}  // namespace worksheet
