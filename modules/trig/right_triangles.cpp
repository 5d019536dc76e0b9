#include "modules/trig/right_triangles.h"

#include <cmath>

#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace trig {

namespace {

const char* side_name(int p) { return p == side_ab ? "AB" : p == side_bc ? "BC" : "AC"; }
const char* angle_name(int w) { return w == 1 ? "A" : "B"; }

// The length of side p, and its label in the figure.
int side_length(const TriangleDraws& t, int p) { return p == side_ab ? t.h : p == side_bc ? t.y : t.x; }
std::string& side_label(TriangleLabels& labels, int p) {
  return p == side_ab ? labels.side_c : p == side_bc ? labels.side_a : labels.side_b;
}
void label_side(TriangleLabels& labels, const TriangleDraws& t, int p) {
  side_label(labels, p) = drillkit::bare_digits(side_length(t, p));
}

// The leg of the hypotenuse h and the other leg l, and the hypotenuse of
// the legs x and y, rounded: only drawn, never judged.
std::string rounded_leg(int h, int l) {
  return drillkit::bare_digits(nearest_whole(std::sqrt(static_cast<float>(h * h - l * l))));
}
std::string rounded_hypotenuse(int x, int y) {
  return drillkit::bare_digits(nearest_whole(std::sqrt(static_cast<float>(x * x + y * y))));
}

// Kind 1: the ratio f of angle w from two of the sides; the third side
// drawn is rounded and need not fit them exactly.
void ratio_problem(const TriangleDraws& t, TriangleProblem& p) {
  p.question = {"Determine the " + function_name(t.f) + " of angle " + angle_name(t.w) + " to",
                "two decimal positions.  Refer to", "the triangle."};
  const auto h = static_cast<float>(t.h);
  const auto x = static_cast<float>(t.x);
  const auto y = static_cast<float>(t.y);
  TriangleLabels& l = p.labels;
  const bool angle_a = t.w == 1;
  float value = 0;
  if (t.f == tangent) {
    value = angle_a ? y / x : x / y;
    l.side_a = drillkit::bare_digits(t.y);
    l.side_b = drillkit::bare_digits(t.x);
    l.side_c = rounded_hypotenuse(t.x, t.y);
  } else {
    // The sine of A and the cosine of B are y / h; the cosine of A and the sine of B x / h.
    const bool over_y = (t.f == sine) == angle_a;
    value = over_y ? y / h : x / h;
    l.side_a = over_y ? drillkit::bare_digits(t.y) : rounded_leg(t.h, t.x);
    l.side_b = over_y ? rounded_leg(t.h, t.y) : drillkit::bare_digits(t.x);
    l.side_c = drillkit::bare_digits(t.h);
  }
  const float answer = to_two_decimals(value);
  p.answer = TrigAnswer::decimal(answer, answer);
}

// Side p1 from side p2 and the angle q at w, with s, k and tq the sine,
// cosine and tangent of q: in single precision from the tables, or in double
// precision from the exact values.
template <typename Real>
Real side_from(const TriangleDraws& t, Real s, Real k, Real tq) {
  const auto given = static_cast<Real>(side_length(t, t.p2));
  const bool angle_a = t.w == 1;
  if (t.p2 == side_ab) {
    // The leg opposite the angle is h times its sine, the leg next to it h times its cosine.
    const bool opposite = (t.p1 == side_bc) == angle_a;
    return given * (opposite ? s : k);
  }
  if (t.p1 == side_ab) {
    // The hypotenuse from a leg: over the sine of the angle opposite it, the cosine of the one next to it.
    const bool opposite = (t.p2 == side_bc) == angle_a;
    return given / (opposite ? s : k);
  }
  // One leg from the other: BC is AC times the tangent of A, AC is BC times the tangent of B.
  const bool times = (t.p1 == side_bc) == angle_a;
  return times ? given * tq : given / tq;
}

// Kind 2: side p1 from side p2 and the angle q at w.
void side_problem(const TrigTables& tables, const TriangleDraws& t, TriangleProblem& p) {
  p.labels.angle_a = " ";
  p.labels.angle_b = " ";
  (t.w == 1 ? p.labels.angle_a : p.labels.angle_b) = drillkit::bare_digits(t.q) + drillkit::chars::degree;
  p.question = {std::string("Determine the length of side ") + side_name(t.p1) + " to",
                "two decimal positions.  Refer to", "the triangle."};
  label_side(p.labels, t, t.p2);

  const float table = side_from(t, tables.value(sine, t.q), tables.value(cosine, t.q), tables.value(tangent, t.q));
  const double exact = side_from(t, tables.exact(sine, t.q), tables.exact(cosine, t.q), tables.exact(tangent, t.q));
  p.answer = TrigAnswer::decimal(to_two_decimals(table), exact_to_two_decimals(exact));
}

// Kind 3: the angle w from the sides p1 and p2, found back in the tables.
void angle_problem(const TrigTables& tables, const TriangleDraws& t, TriangleProblem& p) {
  p.question = {std::string("Determine angle ") + angle_name(t.w) + " to the nearest",
                "degree.  Refer to the triangle."};
  label_side(p.labels, t, t.p1);
  label_side(p.labels, t, t.p2);

  const auto h = static_cast<float>(t.h);
  const auto x = static_cast<float>(t.x);
  const auto y = static_cast<float>(t.y);
  const bool angle_a = t.w == 1;
  const int unknown = 6 - t.p1 - t.p2;  // the side that is not given
  int angle = 0;
  if (unknown == side_ac) {
    angle = tables.angle_from_table(angle_a ? sine : cosine, y / h);
  } else if (unknown == side_bc) {
    angle = tables.angle_from_table(angle_a ? cosine : sine, x / h);
  } else {
    angle = tables.angle_from_table(tangent, angle_a ? y / x : x / y);
  }
  p.answer = TrigAnswer::whole(angle);
}

}  // namespace

bool sides_accepted(int h, int x, int y) {
  const int r = nearest_whole(std::sqrt(static_cast<float>(x * x + y * y)));
  return h > x && h > y && r > x && r > y;
}

TriangleProblem right_triangle_problem(const TrigTables& tables, const TriangleDraws& draws) {
  TriangleProblem p;
  switch (draws.kind) {
    case 1:
      ratio_problem(draws, p);
      break;
    case 2:
      side_problem(tables, draws, p);
      break;
    default:
      angle_problem(tables, draws, p);
      break;
  }
  return p;
}

drillkit::Outcome RightTriangles::next_problem(drillkit::TopicContext& drill) {
  build_tables_once(drill, *tables_);
  TriangleDraws t{};
  t.q = drill.random_int(89);
  do {
    t.h = drill.random_int(20);
    t.x = drill.random_int(20);
    t.y = drill.random_int(20);
  } while (!sides_accepted(t.h, t.x, t.y));
  t.kind = drill.random_int(3);
  t.f = drill.random_int(3);
  t.w = drill.random_int(2);
  t.p1 = drill.random_int(3);
  do {
    t.p2 = drill.random_int(3);
  } while (t.p2 == t.p1);

  drill.heading(1, 9, right_triangles_name);

  const TriangleProblem problem = right_triangle_problem(*tables_, t);
  for (std::size_t i = 0; i < problem.question.size(); ++i) {
    drill.print_at(4 + static_cast<int>(i), 0, problem.question[i]);
  }
  return read_trig_answer(drill, triangles_layout, problem.answer,
                          [&] { draw_triangle_figure(drill, problem.labels); });
}

}  // namespace trig
