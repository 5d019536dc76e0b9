#include "worksheet/figure_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace worksheet {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double degree = pi / 180;

struct Point {
  double x, y;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double length(Point a) { return std::hypot(a.x, a.y); }
Point unit(Point a) {
  const double l = length(a);
  return l > 0 ? a * (1 / l) : Point{0, 0};
}

// The distance from p to the segment from a to b.
double distance_to_segment(Point p, Point a, Point b) {
  const Point d = b - a;
  const double l2 = d.x * d.x + d.y * d.y;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2, 0.0, 1.0) : 0;
  return length(p - (a + d * t));
}

class Drawer {
 public:
  Drawer(Page& page, double size, const FontMeasures& font) : page_(page), size_(size), font_(font) {}

  double gap() const { return label_gap * size_; }
  double height() const { return (font_.ascent + font_.descent) * size_; }
  double face_width(const std::string& text, Weight weight) const {
    if (font_.text_width) return font_.text_width(text, weight) * size_;
    return static_cast<double>(text.size()) * font_.advance * size_;
  }

  // A label's pieces: in a label of the text's face, a variable's letters
  // ("8x") in italic, as the question sets them.
  std::vector<std::pair<std::string, Weight>> pieces(const std::string& text, Weight weight) const {
    std::vector<std::pair<std::string, Weight>> out;
    for (const char c : text) {
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      const Weight w = weight == Weight::regular && letter && !plain_ ? Weight::italic : weight;
      if (out.empty() || out.back().second != w) out.emplace_back(std::string(), w);
      out.back().first += c;
    }
    return out;
  }

  double width(const std::string& text, Weight weight = Weight::regular) const {
    double w = 0;
    for (const auto& [piece, face] : pieces(text, weight)) w += face_width(piece, face);
    return w;
  }

  void line(Point a, Point b) { page_.figure_lines.push_back({a.x, a.y, b.x, b.y}); }
  void arc(Point c, double r, double from, double to) { page_.arcs.push_back({c.x, c.y, r, from, to}); }

  // A label whose box is centred at c.
  void label_at(Point c, const std::string& text, Weight weight = Weight::regular) {
    if (text.empty()) return;
    double x = c.x - width(text, weight) / 2;
    for (const auto& [piece, face] : pieces(text, weight)) {
      page_.texts.push_back({x, c.y - height() / 2 + font_.ascent * size_, size_, face, piece});
      x += face_width(piece, face);
    }
  }

  // How far a label's box reaches from its centre along the unit direction n.
  double reach(const std::string& text, Point n, Weight weight = Weight::regular) const {
    return std::abs(n.x) * width(text, weight) / 2 + std::abs(n.y) * height() / 2;
  }

  // A label outside a line from a to b, on the side of the unit normal n.
  void label_beside(Point a, Point b, Point n, const std::string& text) {
    if (text.empty()) return;
    label_at((a + b) * 0.5 + n * (gap() + reach(text, n)), text);
  }

  // A label outside a vertex, away from it along the unit direction n.
  void label_off(Point v, Point n, const std::string& text, Weight weight = Weight::regular) {
    if (text.empty()) return;
    label_at(v + n * (gap() * 1.5 + reach(text, n, weight)), text, weight);
  }

  // A label inside the angle at v between the sides to p and to q, as near
  // v as keeps a gap to both sides, with an arc marking the angle. In a
  // triangle (`across`), where the side from p to q comes too near, the
  // label stands outside the vertex instead. Answers whether it is inside.
  bool label_inside(Point v, Point p, Point q, const std::string& text, bool across = true) {
    const bool mark = true;
    if (text.empty()) return true;
    const Point u1 = unit(p - v), u2 = unit(q - v);
    const Point bisector = unit(u1 + u2);
    const double w = width(text) / 2, h = height() / 2;
    double t = gap();
    auto clear = [&](double at) {
      const Point c = v + bisector * at;
      const Point corners[] = {{c.x - w, c.y - h}, {c.x + w, c.y - h}, {c.x - w, c.y + h}, {c.x + w, c.y + h}};
      for (const Point k : corners) {
        if (distance_to_segment(k, v, v + u1 * 1e4) < gap() || distance_to_segment(k, v, v + u2 * 1e4) < gap()) {
          return false;
        }
        // Inside the angle: on the inner side of both sides.
        const Point r = k - v;
        const double side1 = u1.x * r.y - u1.y * r.x, side2 = u2.x * r.y - u2.y * r.x;
        if ((side1 > 0) == (side2 > 0) || r.x * bisector.x + r.y * bisector.y <= 0) return false;
      }
      return true;
    };
    while (!clear(t) && t < 1e3) t += 0.25;
    const Point c = v + bisector * t;
    // Where the side across the angle comes too near, the label stands
    // outside the vertex and the arc alone marks the angle.
    const Point corners[] = {{c.x - w, c.y - h}, {c.x + w, c.y - h}, {c.x - w, c.y + h}, {c.x + w, c.y + h}};
    bool crosses = false;
    for (const Point k : corners) crosses = crosses || distance_to_segment(k, p, q) < gap();
    crosses = across && (crosses || distance_to_segment(c, p, q) < h + gap());
    if (crosses) {
      label_outside(v, p, q, text, mark);
      return false;
    }
    label_at(c, text);
    // The arc stays nearer the vertex than the label's nearest corner.
    const double nearest = std::max(0.0, length(c - v) - std::hypot(w, h)) - gap();
    const double r = std::min(nearest, 1.2 * size_);
    if (r < 0.45 * size_) return true;
    double from = std::atan2(u1.y, u1.x), to = std::atan2(u2.y, u2.x);
    if (to - from > pi) from += 2 * pi;
    if (from - to > pi) to += 2 * pi;
    arc(v, r, from, to);
    return true;
  }

  // A label outside the vertex v, away from the angle between the sides to
  // p and to q, which an arc marks.
  void label_outside(Point v, Point p, Point q, const std::string& text, bool mark = true) {
    const Point u1 = unit(p - v), u2 = unit(q - v);
    label_off(v, unit(u1 + u2) * -1, text);
    double from = std::atan2(u1.y, u1.x), to = std::atan2(u2.y, u2.x);
    if (to - from > pi) from += 2 * pi;
    if (from - to > pi) to += 2 * pi;
    if (mark) arc(v, 0.7 * size_, from, to);
  }

  // "not to scale" in small print centred at c.
  void note(Point c) {
    plain_ = true;
    label_at(c, "(not to scale)");
    plain_ = false;
  }

  bool plain_ = false;  // while a note in words is written
  Page& page_;
  double size_;
  const FontMeasures& font_;
};

// A, B and C: A bottom left, B above C, the right angle at C.
void right_triangle(Drawer& d, const Figure& f, const FigureArea& area) {
  const std::string& a = f.labels.size() > 0 ? f.labels[0] : "";
  const std::string& b = f.labels.size() > 1 ? f.labels[1] : "";
  const std::string& c = f.labels.size() > 2 ? f.labels[2] : "";
  const double letter = d.width("A");
  // Room around the triangle: its letters and labels, and the note below.
  const double left = letter + 3 * d.gap() + d.width(c) * 0.6;
  const double right = std::max(d.width(a), letter) + 3 * d.gap();
  const double top = d.height() + 2 * d.gap();
  const double bottom = 2 * d.height() + 2 * d.gap() + (f.to_scale ? 0 : d.height());
  const double room_w = std::max(10.0, area.width - left - right);
  const double room_h = std::max(10.0, area.height - top - bottom);
  const double base = std::min(room_w, room_h / f.shape);
  const double rise = base * f.shape;
  const Point A{area.x + left, area.top + top + rise};
  const Point C{A.x + base, A.y};
  const Point B{C.x, A.y - rise};
  d.line(A, C);
  d.line(C, B);
  d.line(B, A);
  // The right angle's mark at C.
  const double m = std::min(0.55 * d.size_, std::min(base, rise) / 4);
  d.line({C.x - m, C.y}, {C.x - m, C.y - m});
  d.line({C.x - m, C.y - m}, {C.x, C.y - m});
  // An angle's label that finds no room inside stands outside its vertex,
  // where the vertex's letter would be: the letter moves round.
  const bool a_inside = f.labels.size() <= 3 || d.label_inside(A, C, B, f.labels[3]);
  const bool b_inside = f.labels.size() <= 4 || d.label_inside(B, A, C, f.labels[4]);
  // The vertices' names in italic, as the question writes them.
  d.label_off(A, unit(a_inside ? Point{-1, 0.35} : Point{-1, -0.6}), "A", Weight::italic);
  d.label_off(B, unit(b_inside ? Point{0.2, -1} : Point{-1, -0.5}), "B", Weight::italic);
  d.label_off(C, unit({1, 0.35}), "C", Weight::italic);
  d.label_beside(C, B, {1, 0}, a);
  d.label_beside(A, C, {0, 1}, b);
  d.label_beside(A, B, unit({-rise, -base}), c);
  if (!f.to_scale) d.note({(A.x + C.x) / 2, A.y + 2 * d.gap() + 1.5 * d.height()});
}

void circle(Drawer& d, const Figure& f, const FigureArea& area) {
  const double r = std::min(area.height / 2 - d.gap(), area.width / 2 - d.gap());
  const Point c{area.x + r + d.gap(), area.top + area.height / 2};
  d.arc(c, r, 0, 2 * pi);
  const std::string& label = f.labels.empty() ? std::string() : f.labels[0];
  const Point end{c.x + r, c.y};
  const Point start = f.diameter ? Point{c.x - r, c.y} : c;
  d.line(start, end);
  // The centre as a small cross.
  const double k = 0.12 * d.size_;
  d.line({c.x - k, c.y - k}, {c.x + k, c.y + k});
  d.line({c.x - k, c.y + k}, {c.x + k, c.y - k});
  d.label_beside(f.diameter ? Point{c.x + r * 0.1, c.y} : Point{c.x + r * 0.15, c.y}, end, {0, -1}, label);
}

// A triangle on its base, its angles at the left and right given (or, for
// an isosceles one, its vertex angle), the third asked.
void triangle(Drawer& d, const Figure& f, const FigureArea& area) {
  double left_angle = f.shape;
  double right_angle = f.labels.size() > 1 && f.labels[1] != "?" ? std::atof(f.labels[1].c_str()) : f.shape;
  bool scale = f.to_scale;
  // A sliver of a triangle leaves no room for its angles' labels.
  const auto clamp = [&](double angle) {
    const double kept = std::clamp(angle, 30.0, 65.0);
    if (kept != angle) scale = false;
    return kept;
  };
  left_angle = clamp(left_angle);
  right_angle = clamp(right_angle);
  const double bottom_room = scale ? d.gap() : d.height() + 2 * d.gap();
  // A narrow apex leaves no room inside for its label: it stands above.
  const bool apex_above = 180 - left_angle - right_angle < 60;
  const double top_room = apex_above ? d.height() + 2 * d.gap() : d.gap();
  const double tl = std::tan(left_angle * degree), tr = std::tan(right_angle * degree);
  // The base w, the apex over the point where the two sides meet.
  const double height_room = area.height - bottom_room - top_room - d.gap();
  const double per_base = 1 / (1 / tl + 1 / tr);  // the height per unit of base
  const double side_room = d.width("00°") + 3 * d.gap();
  const double base = std::min(area.width - 2 * side_room, height_room / per_base);
  const double rise = base * per_base;
  const Point P{area.x + side_room, area.top + top_room + rise};
  const Point Q{P.x + base, P.y};
  const Point T{P.x + rise / tl, P.y - rise};
  d.line(P, Q);
  d.line(Q, T);
  d.line(T, P);
  // A short base leaves no room inside for both its angles' labels.
  const bool base_outside =
      f.labels.size() > 1 && base < 2 * (d.width(f.labels[0]) + d.width(f.labels[1])) + 8 * d.gap();
  if (f.labels.size() > 0) {
    if (base_outside) {
      d.label_outside(P, Q, T, f.labels[0]);
    } else {
      d.label_inside(P, Q, T, f.labels[0]);
    }
  }
  if (f.labels.size() > 1) {
    if (base_outside) {
      d.label_outside(Q, T, P, f.labels[1]);
    } else {
      d.label_inside(Q, T, P, f.labels[1]);
    }
  }
  if (f.labels.size() > 2 && apex_above) {
    d.label_off(T, {0, -1}, f.labels[2]);
    double from = std::atan2(P.y - T.y, P.x - T.x), to = std::atan2(Q.y - T.y, Q.x - T.x);
    d.arc(T, 0.8 * d.size_, std::min(from, to), std::max(from, to));
  } else if (f.labels.size() > 2) {
    d.label_inside(T, P, Q, f.labels[2]);
  }
  if (!scale) {
    // Right of the triangle where it fits, else under it and its labels.
    const double w = d.width("(not to scale)");
    const double beside = Q.x + side_room + w / 2;
    if (beside + w / 2 <= area.x + area.width) {
      d.note({beside, P.y - d.height() / 2});
    } else {
      d.note({(P.x + Q.x) / 2, P.y + 2 * d.gap() + (base_outside ? 1.5 : 0.5) * d.height()});
    }
  }
}

// Two angles side by side at O making a right angle: the lower one between
// the ray to the right and the middle ray.
void complementary(Drawer& d, const Figure& f, const FigureArea& area) {
  double lower = std::clamp(f.shape, 25.0, 65.0);
  const bool scale = lower == f.shape;
  const double bottom_room = (scale ? 0 : d.height()) + 2 * d.gap();
  const double arm = std::min(area.height - bottom_room - d.gap(), area.width - 2 * d.gap());
  const Point O{area.x + d.gap(), area.top + d.gap() + arm};
  const Point right{O.x + arm, O.y};
  const Point up{O.x, O.y - arm};
  const Point middle = O + Point{std::cos(lower * degree), -std::sin(lower * degree)} * arm;
  d.line(O, right);
  d.line(O, up);
  d.line(O, middle);
  const double m = 0.5 * d.size_;
  d.line({O.x + m, O.y}, {O.x + m, O.y - m});
  d.line({O.x + m, O.y - m}, {O.x, O.y - m});
  if (f.labels.size() > 0) d.label_inside(O, right, middle, f.labels[0], false);
  if (f.labels.size() > 1) d.label_inside(O, middle, up, f.labels[1], false);
  if (!scale) d.note({O.x + arm / 2, O.y + d.gap() + d.height() / 2 + d.gap()});
}

// A square grid of ten by ten with its axes through the middle.
void grid(Drawer& d, const FigureArea& area) {
  const double label = d.width("x") + 2 * d.gap();
  const double side = std::min(area.height - d.height() - 2 * d.gap(), area.width - label - d.gap());
  const double step = side / 10;
  const double left = area.x + d.gap();
  const double top = area.top + d.height() + 2 * d.gap();
  for (int i = 0; i <= 10; ++i) {
    d.line({left + i * step, top}, {left + i * step, top + side});
    d.line({left, top + i * step}, {left + side, top + i * step});
  }
  // The axes drawn over the grid with arrowheads.
  const Point o{left + 5 * step, top + 5 * step};
  const double k = 0.3 * step;
  d.line({left, o.y + 0.01}, {left + side, o.y + 0.01});
  d.line({left + side, o.y}, {left + side - k, o.y - k * 0.6});
  d.line({left + side, o.y}, {left + side - k, o.y + k * 0.6});
  d.line({o.x + 0.01, top}, {o.x + 0.01, top + side});
  d.line({o.x, top}, {o.x - k * 0.6, top + k});
  d.line({o.x, top}, {o.x + k * 0.6, top + k});
  d.label_off({left + side, o.y}, {1, 0}, "x", Weight::italic);
  d.label_off({o.x, top}, {0, -1}, "y", Weight::italic);
}

}  // namespace

void draw_figure(Page& page, const Figure& figure, const FigureArea& area, double size, const FontMeasures& font) {
  Drawer d(page, size, font);
  switch (figure.kind) {
    case FigureKind::right_triangle:
      right_triangle(d, figure, area);
      break;
    case FigureKind::circle:
      circle(d, figure, area);
      break;
    case FigureKind::triangle:
      triangle(d, figure, area);
      break;
    case FigureKind::complementary:
      complementary(d, figure, area);
      break;
    case FigureKind::grid:
      grid(d, area);
      break;
  }
}

}  // namespace worksheet
