#include "worksheet/figure_reading.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"

namespace worksheet {

namespace {

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool contains(const std::u32string& s, std::u32string_view part) { return s.find(part) != std::u32string::npos; }

std::string utf8_of(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) out += platform::utf8_encode(c);
  return out;
}

struct Place {
  int row;
  int col;
};

// A letter that stands alone on row r, from the column `from` on (a
// vertex's name beside the figure).
std::optional<Place> lone_letter(const SheetProblem& p, char32_t letter, int r, int from = 1) {
  const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
  for (std::size_t c = static_cast<std::size_t>(from - 1); c < row.size(); ++c) {
    if (row[c] != letter) continue;
    const bool before = c == 0 || !is_letter(row[c - 1]);
    const bool after = c + 1 == row.size() || !is_letter(row[c + 1]);
    if (before && after) return Place{r, static_cast<int>(c) + 1};
  }
  return std::nullopt;
}

bool is_line_char(char32_t c) { return c == U'*' || (c >= 0x2500 && c <= 0x257F); }

std::optional<double> number_of(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') digits += c;
  }
  if (digits.empty()) return std::nullopt;
  return std::stod(digits);
}

// A right triangle's BC over AC from what its labels give, if they give it.
std::optional<double> right_triangle_shape(const std::vector<std::string>& l) {
  constexpr double degree = 3.14159265358979323846 / 180;
  const auto a = number_of(l[0]), b = number_of(l[1]), c = number_of(l[2]);
  const auto angle_a = number_of(l[3]), angle_b = number_of(l[4]);
  if (a && b && *b > 0) return *a / *b;
  if (a && c && *c > *a) return *a / std::sqrt(*c * *c - *a * *a);
  if (b && c && *c > *b && *b > 0) return std::sqrt(*c * *c - *b * *b) / *b;
  if (angle_a && *angle_a > 0 && *angle_a < 90) return std::tan(*angle_a * degree);
  if (angle_b && *angle_b > 0 && *angle_b < 90) return 1 / std::tan(*angle_b * degree);
  return std::nullopt;
}

// A triangle's BC over AC is drawn to scale between these; beyond them the
// figure would be a sliver, and it is drawn at the nearer one, not to scale.
constexpr double flattest = 0.4;
constexpr double steepest = 2.2;

Figure right_triangle(std::vector<std::string> labels) {
  Figure f;
  f.kind = FigureKind::right_triangle;
  const std::optional<double> shape = right_triangle_shape(labels);
  f.labels = std::move(labels);
  f.shape = shape.value_or(1);
  f.to_scale = shape && *shape >= flattest && *shape <= steepest;
  f.shape = std::clamp(f.shape, flattest, steepest);
  return f;
}

// The question as one line of text, its rows above the choices joined.
std::u32string question_text(const SheetProblem& p) {
  std::u32string out;
  for (const std::u32string& row : p.rows) {
    const std::u32string t = trimmed(row);
    if (t.empty()) continue;
    if (!p.blank && is_choice_row(t)) break;
    out += t + U' ';
  }
  return out;
}

// The number after a phrase, with its sign and decimal point.
std::optional<std::string> number_after(const std::u32string& text, std::u32string_view phrase, std::size_t from = 0) {
  const std::size_t at = text.find(phrase, from);
  if (at == std::u32string::npos) return std::nullopt;
  std::size_t i = at + phrase.size();
  while (i < text.size() && text[i] == U' ') ++i;
  std::string digits;
  while (i < text.size() && (is_digit(text[i]) || text[i] == U'.')) digits += static_cast<char>(text[i++]);
  while (!digits.empty() && digits.back() == '.') digits.pop_back();
  if (digits.empty()) return std::nullopt;
  return digits;
}

}  // namespace

// The right triangle the screen draws of characters, read back: its
// vertices A, B and C, and the texts beside it (a length beside its side,
// an angle with its degree sign beside its vertex). Nothing for another
// drawing.
std::optional<std::pair<Figure, int>> screen_triangle(const SheetProblem& p) {
  // The base: the row of the corner at C, with A left of it and C after it.
  int base = 0;
  for (int r = 1; r <= platform::screen_rows && base == 0; ++r) {
    if (p.rows[static_cast<std::size_t>(r - 1)].find(U'┘') != std::u32string::npos) base = r;
  }
  if (base == 0) return std::nullopt;
  const std::size_t corner = p.rows[static_cast<std::size_t>(base - 1)].find(U'┘');
  const auto a = lone_letter(p, U'A', base);
  const auto c = lone_letter(p, U'C', base, static_cast<int>(corner) + 1);
  // B above the corner, over side BC.
  std::optional<Place> b;
  for (int r = base - 1; r >= 1 && !b; --r) {
    const auto found = lone_letter(p, U'B', r, static_cast<int>(corner) - 1);
    if (found && std::abs(found->col - static_cast<int>(corner) - 1) <= 1) b = found;
  }
  if (!a || !b || !c || b->row >= a->row || c->col <= a->col) return std::nullopt;
  std::vector<std::string> labels(5);
  int vertical = 0;  // the column of side BC
  for (int r = b->row + 1; r < a->row && vertical == 0; ++r) {
    const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
    const std::size_t bar = row.find(U'│', static_cast<std::size_t>(a->col));
    if (bar != std::u32string::npos) vertical = static_cast<int>(bar) + 1;
  }
  if (vertical == 0) return std::nullopt;
  const int middle = (a->row + b->row) / 2;
  for (int r = b->row; r <= a->row + 1 && r <= platform::screen_rows; ++r) {
    const std::u32string& row = p.rows[static_cast<std::size_t>(r - 1)];
    for (std::size_t i = 0; i < row.size();) {
      if (row[i] == U' ' || is_line_char(row[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < row.size() && row[end] != U' ' && !is_line_char(row[end])) ++end;
      const std::u32string word = row.substr(i, end - i);
      const int col = static_cast<int>(i) + 1;
      if (col < a->col || (word.size() == 1 && is_letter(word[0]))) {
        i = end;  // "(not to scale)" left of the figure, and the vertices' names
        continue;
      }
      const std::string text = utf8_of(word);
      if (word.back() == U'°') {
        labels[r <= middle ? 4 : 3] = text;
      } else if (r > a->row) {
        labels[1] = text;
      } else if (col > vertical) {
        labels[0] = text;
      } else {
        labels[2] = text;
      }
      i = end;
    }
  }
  return std::pair{right_triangle(std::move(labels)), b->row};
}

// The figure a problem describes and a student would sketch.
std::optional<Figure> described_figure(const SheetProblem& p) {
  const std::u32string q = question_text(p);
  Figure f;
  if (const auto r = number_after(q, U"radius of a circle is")) {
    f.kind = FigureKind::circle;
    f.labels = {*r};
    return f;
  }
  if (const auto d = number_after(q, U"diameter of a circle is")) {
    f.kind = FigureKind::circle;
    f.labels = {*d};
    f.diameter = true;
    return f;
  }
  if (const auto first = number_after(q, U"angles of a triangle are")) {
    const auto second = number_after(q, U"° and");
    if (!second) return std::nullopt;
    f.kind = FigureKind::triangle;
    f.labels = {*first + "°", *second + "°", "?"};
    f.shape = std::stod(*first);
    f.to_scale = std::stod(*first) + std::stod(*second) < 180;
    return f;
  }
  if (const auto vertex = number_after(q, U"isosceles triangle is")) {
    f.kind = FigureKind::triangle;
    f.labels = {"?", "?", *vertex + "°"};
    f.shape = (180 - std::stod(*vertex)) / 2;
    return f;
  }
  if (const auto leg = number_after(q, U"legs of a right triangle are")) {
    const auto other = number_after(q, U"and", q.find(U"right triangle are"));
    if (!other) return std::nullopt;
    return right_triangle({*leg, *other, "?", "", ""});
  }
  if (const auto hypotenuse = number_after(q, U"hypotenuse of a right triangle is")) {
    const auto leg = number_after(q, U"one leg is");
    if (!leg) return std::nullopt;
    return right_triangle({"?", *leg, *hypotenuse, "", ""});
  }
  if (const auto ratio = q.find(U"ratio "); contains(q, U"complementary angles") && ratio != std::u32string::npos) {
    const auto first = number_after(q, U"ratio");
    const auto second = number_after(q, U":", ratio);
    if (!first || !second) return std::nullopt;
    const double x = std::stod(*first), y = std::stod(*second);
    if (x + y <= 0) return std::nullopt;
    f.kind = FigureKind::complementary;
    auto part = [](const std::string& n) { return n == "1" ? std::string("x") : n + "x"; };
    f.labels = {part(*first), part(*second)};
    f.shape = 90 * x / (x + y);
    return f;
  }
  if (contains(q, U"If the point (")) {
    f.kind = FigureKind::grid;
    return f;
  }
  return std::nullopt;
}

}  // namespace worksheet
