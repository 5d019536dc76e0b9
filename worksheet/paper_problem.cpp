#include "worksheet/paper_problem.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "worksheet/figure_reading.h"

namespace worksheet {

namespace {

bool is_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
int first_col(const std::u32string& row) { return static_cast<int>(row.find_first_not_of(U' ')) + 1; }
bool is_blank_row(const std::u32string& row) { return row.find_first_not_of(U' ') == std::u32string::npos; }

// A figure is drawn with box characters (the vertical bar alone is the
// absolute value's).
bool is_figure(const SheetProblem& p) {
  for (const std::u32string& row : p.rows) {
    for (const char32_t c : row) {
      if (c >= 0x2500 && c <= 0x257F && c != U'│') return true;
    }
  }
  return false;
}

std::vector<Run> screen_runs(const std::u32string& text) {
  return text.empty() ? std::vector<Run>{} : std::vector<Run>{{text, false, {}, {}}};
}

// Whether row r is blank over the columns of the answer blank (a row off
// the screen is): a figure's box reaches into such a row.
bool clear_over(const SheetProblem& p, int r) {
  if (r < 1 || r > platform::screen_rows) return true;
  const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
  for (int c = p.blank->first_col; c <= p.blank->last_col; ++c) {
    if (row[static_cast<std::size_t>(c - 1)] != U' ') return false;
  }
  return true;
}

PaperProblem figure_problem(const SheetProblem& p) {
  PaperProblem out;
  out.figure = true;
  int left = p.blank ? p.blank->first_col : platform::screen_cols;
  for (int r = p.first_row(); r <= p.last_row(); ++r) {
    const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
    if (!is_blank_row(row)) left = std::min(left, first_col(row));
  }
  for (int r = p.first_row(); r <= p.last_row(); ++r) {
    const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
    PaperLine line;
    if (!is_blank_row(row)) {
      line.indent = first_col(row) - left;
      line.runs = screen_runs(trimmed(row));
    }
    if (p.blank && p.blank->row == r) {
      line.box_indent = p.blank->first_col - left;
      line.box_cells = p.blank->last_col - p.blank->first_col + 1;
      line.box_reach_up = clear_over(p, r - 1);
      line.box_reach_down = clear_over(p, r + 1);
    }
    out.lines.push_back(std::move(line));
  }
  return out;
}

bool contains(const std::u32string& s, std::u32string_view part) { return s.find(part) != std::u32string::npos; }

// Whether the problem's question (its rows but the choices) holds a phrase.
bool asks(const SheetProblem& p, std::u32string_view phrase) {
  for (const std::u32string& row : p.rows) {
    if (!is_choice_row(trimmed(row)) && contains(row, phrase)) return true;
  }
  return false;
}

// An equation of a system: a line with one "=" and no word of three letters.
bool is_system_line(const PaperLine& line) {
  std::u32string text;
  for (const Run& r : line.runs) text += r.text;
  if (std::count(text.begin(), text.end(), U'=') != 1) return false;
  std::size_t letters = 0;
  for (const char32_t c : text) {
    letters = is_letter(c) ? letters + 1 : 0;
    if (letters >= 3) return false;
  }
  return true;
}

// Room to work for a typed problem, by what it asks.
double working_space_for(const SheetProblem& p, const PaperProblem& paper) {
  if (std::any_of(paper.lines.begin(), paper.lines.end(), [](const PaperLine& l) { return l.brace_lines > 0; })) {
    return system_working_space;
  }
  bool equation = false;
  bool square = false;
  for (const std::u32string& row : p.rows) {
    equation = equation || contains(row, U"=");
    square = square || contains(row, U"²");
  }
  if (equation && square) return quadratic_working_space;
  if (equation && (asks(p, U"Solve") || asks(p, U"solve") || asks(p, U"find the value"))) {
    return equation_working_space;
  }
  return working_space;
}

PaperProblem text_problem(const SheetProblem& p, bool notation) {
  const bool solving = asks(p, U"Solve for");
  std::u32string row_before;
  auto written = [&](const std::u32string& text) {
    if (!notation) return screen_runs(text);
    return paper_notation(paper_wording(text, row_before, solving));
  };
  PaperProblem out;
  // The left edge: the question's, the rows above the first choice.
  int left = platform::screen_cols;
  for (int r = p.first_row(); r <= p.last_row(); ++r) {
    const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
    if (is_blank_row(row)) continue;
    if (!p.blank && is_choice_row(trimmed(row))) break;
    left = std::min(left, first_col(row));
  }
  if (left == platform::screen_cols) left = 1;
  bool skipped = false;
  int choice_text_col = 0;  // the screen column of the last choice's text
  for (int r = p.first_row(); r <= p.last_row(); ++r) {
    const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
    const bool box_here = p.blank && p.blank->row == r;
    if (is_blank_row(row) && !box_here) {
      skipped = true;
      continue;
    }
    PaperLine line;
    line.space_before = skipped && !out.lines.empty() ? 0.5 : 0;
    skipped = false;
    const std::u32string text = trimmed(row);
    if (!p.blank && is_choice_row(text)) {
      const std::u32string rest = trimmed(text.substr(2));
      out.choices.push_back(written(rest));
      line.indent = choice_indent;
      // The choice's number apart, so that a sign its text begins with stays a sign.
      line.runs = out.choices.back();
      if (!line.runs.empty() && !line.runs.front().fraction() && !line.runs.front().raised &&
          !line.runs.front().radical && !line.runs.front().italic) {
        line.runs.front().text = text.substr(0, 2) + U" " + line.runs.front().text;
      } else {
        line.runs.insert(line.runs.begin(), Run{text.substr(0, 2) + U" ", false, {}, {}});
      }
      choice_text_col = first_col(row) + static_cast<int>(text.size() - rest.size());
    } else if (choice_text_col > 0 && first_col(row) >= choice_text_col && line.space_before == 0) {
      // A choice's text that goes on to the next row.
      line.indent = choice_indent + 3 + (first_col(row) - choice_text_col);
      line.runs = written(text);
      std::vector<Run>& choice = out.choices.back();
      choice.push_back({U" ", false, {}, {}});
      choice.insert(choice.end(), line.runs.begin(), line.runs.end());
    } else if (!text.empty()) {
      choice_text_col = 0;
      line.indent = first_col(row) - left;
      line.runs = written(text);
    }
    row_before = text;
    if (box_here) {
      line.box_cells = p.blank->last_col - p.blank->first_col + 1;
      if (text.empty()) {
        line.box_indent = choice_indent;
      } else {
        line.box_indent = p.blank->first_col - left;
        line.box_after_text = true;
      }
      line.box_reach_up = true;
      line.box_reach_down = true;
    }
    out.lines.push_back(std::move(line));
  }
  if (!notation) return out;
  // A system's equations grouped by a brace.
  if (asks(p, U"system")) {
    for (std::size_t i = 0; i + 1 < out.lines.size(); ++i) {
      std::size_t n = 0;
      while (i + n < out.lines.size() && !out.lines[i + n].box_indent && is_system_line(out.lines[i + n])) ++n;
      if (n < 2) continue;
      out.lines[i].brace_lines = static_cast<int>(n);
      for (std::size_t k = 0; k < n; ++k) {
        out.lines[i + k].indent += brace_cells;
        if (k > 0) out.lines[i + k].space_before = 0;
      }
      i += n;
    }
  }
  // An angle's size: its key and its plain choices with the degree sign.
  out.angle_answer = asks(p, U"degree") || asks(p, U"Determine angle") || asks(p, U"find angle");
  if (out.angle_answer) {
    for (std::vector<Run>& choice : out.choices) {
      if (is_plain_number(choice)) choice[0].text += U'°';
    }
    for (PaperLine& line : out.lines) {
      if (line.indent == choice_indent && line.runs.size() == 1) {
        const std::u32string& t = line.runs[0].text;
        const std::vector<Run> rest = written(t.size() > 3 ? t.substr(3) : U"");
        if (t.size() > 3 && is_choice_row(t) && is_plain_number(rest)) line.runs[0].text += U'°';
      }
    }
  }
  if (p.blank) {
    out.working_space = working_space_for(p, out);
    for (PaperLine& line : out.lines) {
      if (line.box_indent && !line.box_after_text) line.space_before = out.lines.size() > 1 ? out.working_space : 0;
    }
  }
  return out;
}

}  // namespace

namespace {

// Room above and below a line that holds a stacked fraction.
void make_room_for_fractions(PaperProblem& problem) {
  for (PaperLine& line : problem.lines) {
    if (std::any_of(line.runs.begin(), line.runs.end(), [](const Run& r) { return r.fraction(); })) {
      line.space_before = std::max(line.space_before, fraction_room);
      line.space_after = fraction_room;
    }
  }
}

}  // namespace

namespace {

// The figure as a line of its own after the question, before its choices
// or its box on a line of its own.
void insert_figure(PaperProblem& problem, const Figure& figure) {
  std::size_t at = problem.lines.size();
  for (std::size_t i = 0; i < problem.lines.size(); ++i) {
    const PaperLine& l = problem.lines[i];
    const bool choice =
        l.indent == choice_indent && !l.runs.empty() && l.runs[0].text.size() >= 2 && l.runs[0].text[1] == U')';
    if (choice || (l.box_indent && !l.box_after_text)) {
      at = i;
      break;
    }
  }
  PaperLine line;
  line.indent = choice_indent;
  line.space_before = 0.4;
  line.space_after = figure_lines(figure) - 1 + 0.4;
  line.drawing = figure;
  problem.lines.insert(problem.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

// The right triangle's problem: its question above the figure as text, the
// figure drawn, the box on a line below it.
PaperProblem right_triangle_problem(const SheetProblem& p, const Figure& figure, int figure_row) {
  SheetProblem question = p;
  for (int r = figure_row; r <= platform::screen_rows; ++r) {
    question.rows[static_cast<std::size_t>(r - 1)].assign(platform::screen_cols, U' ');
  }
  question.blank.reset();
  PaperProblem out = text_problem(question, true);
  out.choices.clear();
  out.angle_answer = asks(question, U"degree") || asks(question, U"Determine angle") || asks(question, U"find angle");
  PaperLine box;
  if (p.blank) {
    box.box_indent = choice_indent;
    box.box_cells = p.blank->last_col - p.blank->first_col + 1;
    box.box_reach_up = box.box_reach_down = true;
    box.space_before = 0.5;
    out.working_space = working_space;
    out.lines.push_back(std::move(box));
  }
  insert_figure(out, figure);
  return out;
}

}  // namespace

double figure_lines(const Figure& figure) {
  switch (figure.kind) {
    case FigureKind::right_triangle:
      return 9;
    case FigureKind::grid:
      return 8;
    default:
      return 6;
  }
}

PaperProblem paper_problem(const SheetProblem& problem) {
  if (is_figure(problem)) {
    if (const auto triangle = screen_triangle(problem)) {
      return right_triangle_problem(problem, triangle->first, triangle->second);
    }
    return figure_problem(problem);
  }
  PaperProblem written = text_problem(problem, true);
  make_room_for_fractions(written);
  if (const std::optional<Figure> figure = described_figure(problem)) insert_figure(written, *figure);
  // Two choices the screen tells apart must not read the same on paper.
  const PaperProblem screen = text_problem(problem, false);
  for (std::size_t i = 0; i < written.choices.size(); ++i) {
    for (std::size_t j = i + 1; j < written.choices.size(); ++j) {
      if (written.choices[i] == written.choices[j] && screen.choices[i] != screen.choices[j]) return screen;
    }
  }
  return written;
}

double width_cells(const PaperProblem& problem) {
  double widest = 0;
  for (const PaperLine& line : problem.lines) {
    widest = std::max(widest, line.indent + runs_cells(line.runs));
    if (line.box_indent) widest = std::max(widest, *line.box_indent + line.box_cells);
  }
  return widest;
}

double height_lines(const PaperProblem& problem) {
  double lines = 0;
  for (const PaperLine& line : problem.lines) lines += 1 + line.space_before + line.space_after;
  return lines;
}

}  // namespace worksheet
